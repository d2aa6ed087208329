// The application's start through the intro scene: with the intro off the
// first tab starts as it always did, and the host's objects survive the
// game scene replacing the intro.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "tests/app/probes/InstanceProbe.h"
#include "tests/support/FakeClock.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace {

struct HostWatch final : platform::Behaviour {
  int updates = 0;
  void update() override { ++updates; }
};

TEST(IntroStart, WithTheIntroOffTheFirstTabStartsAndTheHostKeepsItsWatcher) {
  Management::Reset();
  testsupport::FakeClock clock;
  auto engine = testsupport::makeHeadlessEngine(640, 360);
  platform::Time::setFixedDeltaTime(0.02f);
  InstanceRegistry::startApplication(*engine);
  HostWatch* watch = nullptr;
  engine->registerScene("host", [&watch](platform::Scene& s) {
    watch = &s.add(std::make_unique<HostWatch>());
    watch->dontDestroyOnLoad();
  });
  engine->loadSceneAdditive("host");
  EXPECT_TRUE(engine->isSceneLoaded("Intro"));
  EXPECT_FALSE(engine->isSceneLoaded("ZAZU"));
  constexpr int kFrames = 12;  // the canvas comes with the tenth tick
  for (int i = 0; i < kFrames; ++i) {
    clock.advance(20);
    engine->stepFrame(0.02f);
  }
  EXPECT_FALSE(engine->isSceneLoaded("Intro"));
  EXPECT_TRUE(engine->isSceneLoaded("ZAZU"));
  EXPECT_FALSE(engine->isSceneLoaded("ZAZU1"));
  EXPECT_TRUE(Game1::probe::hasCanvas());
  EXPECT_GT(Game1::probe::logicTicks(), 0);
  EXPECT_EQ(watch->updates, kFrames);
  engine.reset();
  InstanceRegistry::clear();
}

// The application runs both tabs: the first tab's lines name it before the
// second tab has started, and the host's own lines stay bare.
TEST(IntroStart, TheFirstTabsLinesNameItBeforeTheSecondTabStarts) {
  Management::Reset();
  testsupport::FakeClock clock;
  testsupport::LogCapture log;
  auto engine = testsupport::makeHeadlessEngine(640, 360);
  platform::Time::setFixedDeltaTime(0.02f);
  InstanceRegistry::startApplication(*engine);
  const auto tabLine = [&] {
    for (const auto& l : log.lines()) {
      if (l.text.find("SplashScr.loadIP called") != std::string::npos) return l.text;
    }
    return std::string();
  };
  for (int i = 0; i < 200 && tabLine().empty(); ++i) {
    clock.advance(20);
    engine->stepFrame(0.02f);
  }
  EXPECT_FALSE(engine->isSceneLoaded("ZAZU1"));
  EXPECT_TRUE(tabLine().starts_with("[Tab1] ")) << log.all();
  for (const auto& l : log.lines()) {
    if (l.text.starts_with("[Tab")) continue;
    EXPECT_FALSE(l.text.starts_with("SplashScr") || l.text.starts_with("Session_ME")) << "bare: " << l.text;
  }
  engine.reset();
  InstanceRegistry::clear();
}

}  // namespace
