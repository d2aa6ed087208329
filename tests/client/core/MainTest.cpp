/*
 * Runs a Main object through its start-up tick by tick, checks the canvas size derived from the
 * zoom, and checks which stored records a zoom change wipes. The lifecycle tests load scenes into
 * a headless engine and advance it frame by frame; the others call MotherCanvas and
 * Main::doClearRMS directly, with no engine. Much of what they check is static state, such as
 * Main::main, Management::tab and mGraphics::zoomLevel, so values outlive the test that set them.
 */
#include "client/core/Main.h"

#include <gtest/gtest.h>

#include <array>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/MotherCanvas.h"
#include "client/core/Rms.h"
#include "client/core/ScaleGUI.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "tests/support/HeadlessEngine.h"

namespace {
using namespace CLIENT_NS;

class MainLifecycle : public testing::Test {
 protected:
  void SetUp() override {
    Management::Reset();
    engine = testsupport::makeHeadlessEngine(640, 360);
    InstanceRegistry::set(TabType::Tab1, &Game1::clientInstance());
    InstanceRegistry::registerScenes(*engine);
    platform::Time::setFixedDeltaTime(0.02f);
  }
  void TearDown() override {
    // The engine is destroyed while the instances are still registered, so its scene objects go
    // before the registry empties.
    engine.reset();
    InstanceRegistry::clear();
    platform::Application::setForceTouch(false);
  }
  // One tick is one frame of the same length as the fixed step set in SetUp.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) engine->stepFrame(0.02f);
  }
  std::unique_ptr<platform::Engine> engine;
};

TEST_F(MainLifecycle, FirstNineTicksOnlyRunTheStoreAndTheHookTenthSetsUp) {
  engine->loadSceneAdditive("ZAZU");
  ticks(9);
  // started is already true while Main::main is still null, so it does not tell that the set-up is
  // done.
  EXPECT_TRUE(Main::started);
  EXPECT_EQ(Main::main, nullptr);
  EXPECT_FALSE(GameMidlet::gameCanvas);
  ticks(1);
  ASSERT_NE(Main::main, nullptr);
  EXPECT_EQ(Main::main->count, 10);
  EXPECT_TRUE(GameMidlet::gameCanvas);
  EXPECT_TRUE(Main::g);
  EXPECT_EQ(platform::Time::targetFrameRate(), 60);
  EXPECT_EQ(platform::Time::vSyncCount(), 0);
  EXPECT_EQ(Main::typeClient, 4);
  // First activation sets the 1024 x 600 window; logical size at zoom 2.
  EXPECT_EQ(mGraphics::zoomLevel, 2);
  EXPECT_EQ(GameCanvas::w, 512);
  EXPECT_EQ(GameCanvas::h, 300);
  EXPECT_EQ(GameScr::gH23, 200);
  // The fractions round down: 512 and 300 in thirds, two thirds, three quarters, sixths.
  EXPECT_EQ((std::array{GameCanvas::wd3, GameCanvas::w2d3, GameCanvas::w3d4, GameCanvas::wd6}),
            (std::array{170, 341, 384, 85}));
  // 300 divides evenly here, so the rounding shows in the widths: 512 / 3 = 170.67 gives 170, and
  // 1024 / 3 = 341.33 gives 341, where doubling wd3 would give 340.
  EXPECT_EQ((std::array{GameCanvas::hd3, GameCanvas::h2d3, GameCanvas::h3d4, GameCanvas::hd6}),
            (std::array{100, 200, 225, 50}));
}

TEST_F(MainLifecycle, ForcedTouchModeHoldsAfterTheTenthTick) {
  platform::Application::setForceTouch(true);
  engine->loadSceneAdditive("ZAZU");
  ticks(10);
  EXPECT_FALSE(Main::isPC);
  EXPECT_EQ(GameScr::isAnalog, 1);
  platform::Application::setForceTouch(false);
  // A change of the screen size re-applies the mode.
  platform::Screen::setResolution(800, 480, false);
  ticks(1);
  EXPECT_TRUE(Main::isPC);
  EXPECT_EQ(GameScr::isAnalog, 0);
  EXPECT_EQ(GameCanvas::w, 400);
}

TEST_F(MainLifecycle, ASecondMainObjectOfAFinishedInstanceRemovesItself) {
  int extra = 0;
  engine->registerScene("again", [&](platform::Scene& s) {
    s.add(std::make_unique<Main>());
    ++extra;
  });
  engine->loadSceneAdditive("ZAZU");
  engine->loadSceneAdditive("again");  // before the set-up: it stays
  ticks(10);
  Main* first = Main::main;
  ASSERT_NE(first, nullptr);
  // Moved away from Tab1 so that the next check proves the switch back, which happens in the load
  // itself, before any tick.
  Management::tab = TabType::Tab2;
  engine->loadSceneAdditive("again");  // after the set-up: activates its tab, goes
  EXPECT_EQ(Management::tab, TabType::Tab1);
  ticks(1);
  EXPECT_EQ(Main::main, first);
  EXPECT_EQ(extra, 2);
}

TEST(MotherCanvas, LogicalSizeIsQuotientPlusRemainder) {
  struct Case {
    float width;
    int zoom;
    int expected;
  };
  // 1081 at zoom 2 is 540 + 1 = 541; 1084 at zoom 3 is 361 + 1 = 362.
  for (const Case& c : {Case{1081, 2, 541}, Case{1080, 2, 540}, Case{1081, 1, 1081}, Case{1083, 3, 361 + 0},
                        Case{1084, 3, 362}}) {
    ScaleGUI::WIDTH = c.width;
    ScaleGUI::HEIGHT = c.width;
    mGraphics::zoomLevel = c.zoom;
    MotherCanvas mc;
    mGraphics::zoomLevel = c.zoom;  // construction reads the stored zoom
    // The size follows the zoom at the time of the call, not the one the constructor chose.
    EXPECT_EQ(mc.getWidthz(), c.expected) << c.width << " at " << c.zoom;
    EXPECT_EQ(mc.getHeightz(), c.expected);
  }
  ScaleGUI::WIDTH = ScaleGUI::HEIGHT = 0;
}

}  // namespace

namespace {
using namespace CLIENT_NS;

TEST(MotherCanvas, StoredZoomOneOrTwoStaysAnythingElseGivesTwo) {
  for (auto [stored, expected] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 2}, std::pair{0, 2}}) {
    Rms::saveRMSInt("custom_zoom", stored);
    MotherCanvas mc;
    EXPECT_EQ(mGraphics::zoomLevel, expected) << stored;
  }
  // A missing record reads as -1, which is neither 1 nor 2, so the zoom falls to 2 again.
  Rms::DeleteStorage("custom_zoom");
  MotherCanvas mc;
  EXPECT_EQ(mGraphics::zoomLevel, 2);
}

TEST(DoClearRMS, AZoomChangeClearsAllButTheLoginGuestsServerAndZoomChoices) {
  Main::isPC = true;
  // userAox stands beside userAo0 to show that the prefix alone keeps nothing: no number follows
  // it, so it is cleared.
  for (const char* key : {"acc", "pass", "userAo0", "passAo12", "ZQdata", "fake", "userAox"}) {
    Rms::saveRMSString(key, std::string("v-") + key);
  }
  for (const char* key : {"check", "svselect", "custom_zoom", "custom_zoom_mobile", "levelScreenKN", "analog",
                          "lowGraphic", "2Small7"}) {
    Rms::saveRMSInt(key, 1);
  }
  // The stored 1 differs from the current zoom 2 set next, and that difference sets off the
  // clearing.
  Rms::saveRMSInt("lastZoomlevel", 1);
  mGraphics::zoomLevel = 2;
  Main::doClearRMS();
  for (const char* key : {"acc", "pass", "userAo0", "passAo12"}) {
    EXPECT_EQ(Rms::loadRMSString(key), std::string("v-") + key) << key;
  }
  for (const char* key : {"check", "svselect", "custom_zoom", "custom_zoom_mobile", "levelScreenKN"}) {
    EXPECT_EQ(Rms::loadRMSInt(key), 1) << key;
  }
  for (const char* key : {"ZQdata", "fake", "userAox"}) EXPECT_FALSE(Rms::loadRMSString(key)) << key;
  for (const char* key : {"analog", "lowGraphic", "2Small7"}) EXPECT_EQ(Rms::loadRMSInt(key), -1) << key;
  // The call leaves the current zoom behind as the new mark; without it the second call below
  // would see a change again.
  EXPECT_EQ(Rms::loadRMSInt("lastZoomlevel"), 2);
  EXPECT_EQ(Rms::loadRMSInt("client_cache_ver"), 3);

  // Same zoom next time: nothing more is cleared.
  Rms::saveRMSInt("analog", 1);
  Main::doClearRMS();
  EXPECT_EQ(Rms::loadRMSInt("analog"), 1);
}
}  // namespace
