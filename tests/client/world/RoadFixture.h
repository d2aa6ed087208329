#pragma once
// A fresh instance run by its main object in a headless engine, with a
// scripted server the client's server list can name.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/ui/Command.h"
#include "client/ui/mGraphics.h"
#include "client/world/ServerListScreen.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TestServer.h"

namespace road {

using namespace CLIENT_NS;
using namespace std::chrono_literals;

class RoadFixture : public testing::Test {
 protected:
  void SetUp() override {
    Management::Reset();
    server.setAutoKey(testsupport::KeySpec{});
    engine = testsupport::makeHeadlessEngine(640, 360);
    InstanceRegistry::set(TabType::Tab1, &Game1::clientInstance());
    InstanceRegistry::registerScenes(*engine);
    platform::Time::setFixedDeltaTime(0.02f);
  }
  void TearDown() override {
    engine.reset();
    InstanceRegistry::clear();
  }
  // One frame; the connect and receive threads get a moment between frames.
  void frame() {
    engine->stepFrame(0.02f);
    std::this_thread::sleep_for(1ms);
  }
  template <class Cond>
  bool framesUntil(Cond cond, int limit = 400) {
    for (int i = 0; i < limit && !cond(); ++i) frame();
    return cond();
  }
  uint32_t pixel(int x, int y) {
    const int z = mGraphics::zoomLevel;
    return engine->renderer().readPixel(x * z, y * z);
  }
  static bool nearWhite(uint32_t p) { return (p & 0xF0F0F0u) == 0xF0F0F0u; }
  static bool black(uint32_t p) { return (p & 0xFFFFFFu) == 0; }
  // Logical pixels of the rectangle that are not black.
  int painted(int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) n += black(pixel(i, j)) ? 0 : 1;
    }
    return n;
  }
  // Logical pixels of the rectangle that are neither black nor near white.
  int inked(int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) n += black(pixel(i, j)) || nearWhite(pixel(i, j)) ? 0 : 1;
    }
    return n;
  }
  void tap(int x, int y) {
    const int z = mGraphics::zoomLevel;
    const platform::Vec2 at{static_cast<float>(x * z), static_cast<float>(y * z)};
    engine->injectMouseButton(0, true, at);
    frame();
    engine->injectMouseButton(0, false, at);
    frame();
    frame();
  }
  void tap(const Command& c) { tap(c.x + c.w / 2, c.y + c.h / 2); }
  // Presses and releases a key, a frame after each.
  void press(platform::KeyCode key) {
    engine->injectKey(key, true);
    frame();
    engine->injectKey(key, false);
    frame();
  }
  // Types lower-case letters and digits key by key.
  void type(std::string_view text) {
    using K = platform::KeyCode;
    for (const char c : text) {
      if (c >= 'a' && c <= 'z') press(static_cast<K>(static_cast<int>(K::A) + (c - 'a')));
      if (c >= '0' && c <= '9') press(static_cast<K>(static_cast<int>(K::Alpha0) + (c - '0')));
    }
  }
  static std::shared_ptr<Command> button(int action) {
    for (const auto& c : GameCanvas::serverScreen->cmd) {
      if (c->idAction == action) return c;
    }
    return nullptr;
  }

  testsupport::TestServer server{testsupport::TestServer::ListPort{}};
  std::unique_ptr<platform::Engine> engine;
};

}  // namespace road
