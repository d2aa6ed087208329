// Both client instances in one headless engine.
#include <gtest/gtest.h>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "tests/app/probes/InstanceProbe.h"
#include "tests/support/FakeClock.h"
#include "tests/support/HeadlessEngine.h"

namespace {

class TwoInstances : public testing::Test {
 protected:
  void SetUp() override {
    Management::Reset();
    engine = testsupport::makeHeadlessEngine(640, 360);
    InstanceRegistry::set(TabType::Tab1, &Game1::clientInstance());
    InstanceRegistry::set(TabType::Tab2, &Game2::clientInstance());
    InstanceRegistry::registerScenes(*engine);
    engine->loadSceneAdditive("ZAZU");
    platform::Time::setFixedDeltaTime(0.02f);
  }
  void TearDown() override {
    engine.reset();
    InstanceRegistry::clear();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(20);
      engine->stepFrame(0.02f);
    }
  }
  void pressF1() {
    engine->injectKey(platform::KeyCode::F1, true);
    frames(1);
    engine->injectKey(platform::KeyCode::F1, false);
    frames(1);
  }

  testsupport::FakeClock clock;
  std::unique_ptr<platform::Engine> engine;
};

TEST_F(TwoInstances, BothTickAndDrainOnlyTheActiveOnePaintsF1Switches) {
  frames(9);
  EXPECT_FALSE(Game1::probe::hasCanvas()) << "no canvas during the first nine ticks";
  frames(1);
  EXPECT_TRUE(Game1::probe::hasCanvas());
  EXPECT_FALSE(engine->isSceneLoaded("ZAZU1"));

  pressF1();
  EXPECT_EQ(Management::tab, TabType::Tab2);
  EXPECT_TRUE(engine->isSceneLoaded("ZAZU1"));
  EXPECT_FALSE(Game2::probe::leftSoftKeyPressed()) << "the switching F1 is not also a soft key";
  frames(20);
  ASSERT_TRUE(Game2::probe::hasCanvas());

  Game1::probe::installCountingScreen();
  Game2::probe::installCountingScreen();
  int ran1 = 0, ran2 = 0;
  Game1::probe::dispatch([&] { ++ran1; });
  Game2::probe::dispatch([&] { ++ran2; });
  const int ticks1 = Game1::probe::logicTicks();
  const int ticks2 = Game2::probe::logicTicks();
  frames(200);
  EXPECT_EQ(ran1, 1);
  EXPECT_EQ(ran2, 1);
  EXPECT_EQ(Game1::probe::logicTicks() - ticks1, 200);
  EXPECT_EQ(Game2::probe::logicTicks() - ticks2, 200);
  EXPECT_EQ(Game1::probe::screenPaints(), 0);
  EXPECT_EQ(Game2::probe::screenPaints(), 200);

  pressF1();
  EXPECT_EQ(Management::tab, TabType::Tab1);
  frames(100);
  // The switch happens in the frame calls, before that frame's repaint.
  EXPECT_EQ(Game1::probe::screenPaints(), 102);
  EXPECT_EQ(Game2::probe::screenPaints(), 200);
}

TEST_F(TwoInstances, TheHiddenInstanceClearsItsKeys) {
  frames(10);
  pressF1();
  frames(10);
  Game1::probe::holdKey(23);  // held when its tab was left
  frames(1);
  EXPECT_FALSE(Game1::probe::anyKeyHeld());
}

}  // namespace
