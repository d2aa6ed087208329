// Both client instances in one headless engine.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "tests/app/BothInstances.h"
#include "tests/app/probes/InstanceProbe.h"
#include "tests/support/Colour.h"
#include "tests/support/FakeClock.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace {

class TwoInstances : public testing::Test {
 protected:
  void SetUp() override {
    Management::Reset();
    engine = testsupport::makeHeadlessEngine(640, 360);
    registerBothInstances(*engine);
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
  // Nothing answers at the built-in servers: each instance tries both, then
  // shows its server list with the message that the server cannot be
  // reached; this waits for it and closes it.
  template <class ShowsRestart, class End>
  void outlastRefusedStart(ShowsRestart shows, End end) {
    for (int i = 0; i < 200 && !shows(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(shows()) << "the refused connections end in the unreachable message";
    end();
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

  testsupport::pressF1(*engine, [&] { frames(1); });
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

  testsupport::pressF1(*engine, [&] { frames(1); });
  EXPECT_EQ(Management::tab, TabType::Tab1);
  frames(100);
  // The switch happens in the frame calls, before that frame's repaint.
  EXPECT_EQ(Game1::probe::screenPaints(), 102);
  EXPECT_EQ(Game2::probe::screenPaints(), 200);
}

// The canvas of the active client paints its screen with the switch button
// on top; a tap on the button shows the other client, and the hidden one
// keeps running its logic tick.
TEST_F(TwoInstances, TheCanvasSwitchButtonShowsTheOtherClientAndTheHiddenOneKeepsTicking) {
  auto& r = engine->renderer();
  frames(10);
  ASSERT_TRUE(Game1::probe::hasCanvas());
  outlastRefusedStart(Game1::probe::showsUnreachableOnTheList, Game1::probe::endDialog);
  Game1::probe::installFillScreen(0x2040C0);
  frames(2);
  const int z = Game1::probe::zoom();
  const int w = Game1::probe::canvasWidth();
  const auto at = [&](int x, int y) { return r.readPixel(x * z, y * z); };
  EXPECT_TRUE(testsupport::near(at(20, 100), 0x2040C0, 2)) << std::hex << at(20, 100);
  EXPECT_FALSE(testsupport::near(at(w - 58, 19), 0x2040C0, 2)) << "the switch button over the screen";
  EXPECT_EQ(Game1::probe::fillScreenPaints(), 2);

  const auto tapButton = [&] {
    const platform::Vec2 button{static_cast<float>((w - 58) * z), static_cast<float>(19 * z)};
    engine->injectMouseButton(0, true, button);
    frames(1);
    engine->injectMouseButton(0, false, button);
    frames(2);
  };
  tapButton();
  EXPECT_EQ(Management::tab, TabType::Tab2);
  EXPECT_TRUE(engine->isSceneLoaded("ZAZU1"));
  frames(20);
  ASSERT_TRUE(Game2::probe::hasCanvas());
  outlastRefusedStart(Game2::probe::showsUnreachableOnTheList, Game2::probe::endDialog);
  Game2::probe::installFillScreen(0x20C040);

  const int updates1 = Game1::probe::fillScreenUpdates();
  const int paints1 = Game1::probe::fillScreenPaints();
  frames(300);
  EXPECT_EQ(Game1::probe::fillScreenUpdates() - updates1, 300) << "the hidden client's canvas ticks its screen";
  EXPECT_EQ(Game1::probe::fillScreenPaints(), paints1) << "and does not paint";
  EXPECT_EQ(Game2::probe::fillScreenPaints(), 300);
  EXPECT_TRUE(testsupport::near(at(20, 100), 0x20C040, 2));

  tapButton();
  EXPECT_EQ(Management::tab, TabType::Tab1);
  frames(1);
  EXPECT_TRUE(testsupport::near(at(20, 100), 0x2040C0, 2));
}

TEST_F(TwoInstances, TheHiddenInstanceClearsItsKeys) {
  frames(10);
  testsupport::pressF1(*engine, [&] { frames(1); });
  frames(10);
  Game1::probe::holdLeftKey();  // held when its tab was left
  frames(1);
  EXPECT_FALSE(Game1::probe::anyKeyHeld());
}

// One client alone writes bare lines; once both run, each line of an
// instance's calls and of the threads it started names its tab.
TEST_F(TwoInstances, LogLinesNameTheirTabOnceBothClientsRun) {
  testsupport::LogCapture log;
  const auto lineStartingWith = [&](const std::string& start, size_t from = 0) {
    const auto lines = log.lines();
    for (size_t i = from; i < lines.size(); ++i) {
      if (lines[i].text.starts_with(start)) return true;
    }
    return false;
  };
  frames(1);
  EXPECT_TRUE(lineStartingWith("SplashScr.loadIP called.")) << log.all();
  const size_t alone = log.lines().size();

  testsupport::pressF1(*engine, [&] { frames(1); });
  ASSERT_TRUE(engine->isSceneLoaded("ZAZU1"));
  // Tab 2's start, its connect thread, and tab 1 taking its refused
  // connection and retrying on a new thread.
  const std::vector<std::string> expected{"[Tab2] SplashScr.loadIP called.", "[Tab2] Session_ME calling doConnect(",
                                          "[Tab1] connect fail", "[Tab1] Session_ME calling doConnect("};
  const auto allSeen = [&] {
    for (const auto& e : expected) {
      if (!lineStartingWith(e, alone)) return false;
    }
    return true;
  };
  for (int i = 0; i < 200 && !allSeen(); ++i) {
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (const auto& e : expected) EXPECT_TRUE(lineStartingWith(e, alone)) << e << "\n" << log.all();
  // Tab 1's connect thread may write a bare line after the count, while tab 1
  // still runs alone; from the first named line on, every line names its tab.
  const auto lines = log.lines();
  size_t named = alone;
  while (named < lines.size() && !lines[named].text.starts_with("[Tab")) ++named;
  for (size_t i = named; i < lines.size(); ++i) {
    const std::string& t = lines[i].text;
    if (t.find("Session_ME") != std::string::npos) {
      EXPECT_TRUE(t.starts_with("[Tab")) << t;
    }
  }
}

}  // namespace
