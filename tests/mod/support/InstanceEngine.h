#pragma once
// The first client instance in a headless engine, started: its main object
// has had its first frame and marked the test's thread as the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "app/ClientInstance.h"
#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "client/core/Main.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "tests/support/HeadlessEngine.h"

namespace modtest {

class InstanceEngine : public testing::Test {
 protected:
  void SetUp() override {
    Management::Reset();
    engine = testsupport::makeHeadlessEngine(320, 240);
    InstanceRegistry::set(TabType::Tab1, &Game1::clientInstance());
    InstanceRegistry::registerScenes(*engine);
    platform::Time::setFixedDeltaTime(0.02f);
    engine->loadSceneAdditive("ZAZU");
    frame();
    ASSERT_TRUE(CLIENT_NS::Main::started);
  }
  void TearDown() override {
    engine.reset();
    InstanceRegistry::clear();
  }
  void frame() {
    engine->stepFrame(0.02f);
    ++frames;
  }

  std::unique_ptr<platform::Engine> engine;
  std::atomic<int> frames{0};  // stepped by frame()
};

}  // namespace modtest
