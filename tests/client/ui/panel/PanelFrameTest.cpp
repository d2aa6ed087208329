// The panel's frame, ticked by the canvas: the opening delay, the slides, the
// list's keys, taps, drags, long presses and flings, the tab bar, the
// client-switch button, the split view, the task tab's pop-up and the mod's
// custom page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mod/foundation/Utils.h"
#include "tests/client/ui/panel/PanelFixture.h"
#include "tests/support/Colour.h"

namespace paneltest {
namespace {

using PanelFrame = PanelFixture;

// The close button of a touch screen lies at (156, 3), 24 square.
constexpr int kCloseX = 168, kCloseY = 15;

// The first tap comes after 5 ticks and takes 2 more, which is well inside the 20-tick delay. The
// second comes after 20 further ticks, when the delay is over. isShow stays true while the panel
// slides and turns false only at the end, so cmtoX is what tells that closing has begun.
TEST_F(PanelFrame, TheCloseButtonIsIgnoredInTheOpeningDelayThenSlidesThePanelOut) {
  Panel& p = main();
  p.setTypeMain();
  p.show();
  tick(5);
  tap(kCloseX, kCloseY);
  EXPECT_TRUE(p.isShow);
  EXPECT_EQ(p.cmtoX, 0) << "no slide out in the first 20 ticks";

  tick(20);
  tap(kCloseX, kCloseY);
  tick();
  EXPECT_EQ(p.cmtoX, p.wScroll) << "sliding out";
  EXPECT_TRUE(p.isShow);
  tick(10);
  EXPECT_FALSE(p.isShow) << "hidden once the slide ends";
}

TEST_F(PanelFrame, ALeftPanelSlidesInByAnEighthOfFourTimesTheDistanceAndSnaps) {
  Panel& p = main();
  p.setTypeMain();
  p.show();
  ASSERT_EQ(p.cmx, 172);
  std::vector<int> steps;
  for (int i = 0; i < 6; ++i) {
    tick();
    steps.push_back(p.cmx);
  }
  // Four times the distance over eight is half of it: 172 gives 86, 43 and then 22. The next value
  // is 12 and not 11, so the list pins the rounding as well as the halving. From 12 the step would
  // reach 6, which is close enough to snap to 0, and the panel then stays there.
  EXPECT_EQ(steps, (std::vector<int>{86, 43, 22, 12, 0, 0})) << "6 is within 9 of the target: it snaps";
}

// Each case opens its own page, puts the selection on a row and presses one key. The zone list
// wraps both ways, while up from the bag's row 0 gives -1, which leaves the rows instead of
// jumping to the last one.
TEST_F(PanelFrame, UpAndDownWrapExceptAboveABagWithSubTabsAndAnEmptyListIgnoresThem) {
  struct Case {
    const char* name;
    std::function<Panel&()> open;
    int from;
    CK::Index key;
    int to;
  };
  // The return type has to be spelled out. Without it the lambda would return a Panel by value,
  // which a std::function returning Panel& cannot take.
  const auto zones = [this]() -> Panel& {
    GameScr::gI().zones = {0, 1, 2, 3, 4};
    Panel& p = main();
    p.setTypeZone();
    p.show();
    settle();
    return p;
  };
  // Two worn and three bag items under the sub-tab row make rows 0 to 5, hence 5 as the last row
  // in the cases.
  const auto bag = [this]() -> Panel& {
    fill(2, 3);
    return openMain(Panel::INVENTORY_TAB);
  };
  const auto emptyBag = [this]() -> Panel& {
    fill(0, 0);
    return openMain(Panel::INVENTORY_TAB);
  };
  const Case cases[] = {
      {"down on the last zone", zones, 4, CK::down(), 0},
      {"up on the first zone", zones, 0, CK::up(), 4},
      {"down in the middle", zones, 2, CK::down(), 3},
      {"up on the bag's sub-tab row", bag, 0, CK::up(), -1},
      {"down on the bag's last row", bag, 5, CK::down(), 0},
      {"down on an empty bag", emptyBag, 0, CK::down(), 0},
      {"up on an empty bag", emptyBag, 0, CK::up(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel& p = c.open();
    p.selected = c.from;
    press(c.key);
    EXPECT_EQ(p.selected, c.to);
    p.hideNow();
  }
}

TEST_F(PanelFrame, AnEmptyListIgnoresDragsButItsTabsStillChange) {
  fill(0, 0);
  Panel& p = openMain(Panel::INVENTORY_TAB);
  ASSERT_EQ(p.currentListLength, 0);
  pointer::press(60, 120);
  tick();
  pointer::drag(60, 60);
  tick();
  pointer::release(60, 60);
  tick();
  EXPECT_EQ(p.cmy, 0);
  EXPECT_FALSE(p.pointerIsDowning);
  // Tab 2 of five 34-wide tabs from x 3.
  tap(3 + 2 * 34 + 17, 64);
  EXPECT_EQ(p.currentTabIndex, 2);
  // The tab is also remembered per page type. openMain relies on the same field: it writes the
  // wanted tab there before setTypeMain.
  EXPECT_EQ(p.lastTabIndex[Panel::TYPE_MAIN], 2);
}

// Rows of the first bag page are the sub-tab row and 20 entries; the list
// is longer than its area (6 rows), so it scrolls.
class PanelTouch : public PanelFixture {
 protected:
  // 21 rows of 24 pixels are 504 high and the visible area is 240 - 96 = 144, so the scroll limit
  // is 360. The checks are EXPECT because ASSERT cannot be used in a function that returns a
  // value.
  Panel& longBag() {
    fill(5, 32);
    Panel& p = openMain(Panel::INVENTORY_TAB);
    EXPECT_EQ(p.currentListLength, 21);
    EXPECT_EQ(p.cmyLim, 21 * 24 - (kH - 96));
    return p;
  }
};

TEST_F(PanelTouch, ATapSelectsTheRowAndItsActionRunsTenTicksLater) {
  Panel& p = longBag();
  const auto [x, y] = row(p, 3);
  tap(x, y);
  EXPECT_EQ(p.selected, 3);
  EXPECT_EQ(p.waitToPerform, 10);
  // The release sets the wait to 10. Nine ticks leave 1, and the tenth runs the action. Worn slots
  // start at row 1, below the sub-tab row, so row 3 is slot 2.
  tick(9);
  EXPECT_FALSE(GameCanvas::menu.showMenu);
  tick();
  EXPECT_TRUE(GameCanvas::menu.showMenu) << "the row's menu";
  EXPECT_EQ(p.currItem, me().arrItemBody[2]) << "row 3 is worn slot 2";
}

TEST_F(PanelTouch, AMoveOfMoreThanNineteenPixelsIsADragNotATap) {
  for (const int move : {19, 20}) {
    SCOPED_TRACE(move);
    Panel& p = longBag();
    // Starting away from the top gives the list room to scroll either way, and setting the target
    // along with the position keeps it from sliding off by itself. This must come before row(),
    // which subtracts cmy: row 8 then lies 8 * 24 + 12 - 100 = 104 pixels into the 144 visible.
    p.cmy = p.cmtoY = 100;
    const auto [x, y] = row(p, 8);
    pointer::press(x, y);
    tick();
    pointer::drag(x, y - move);
    tick();
    pointer::release(x, y - move);
    tick();
    if (move == 19) {
      EXPECT_EQ(p.waitToPerform, 10) << "a tap";
      EXPECT_NE(p.selected, -1);
    } else {
      EXPECT_EQ(p.waitToPerform, 0) << "a drag";
      EXPECT_EQ(p.selected, -1);
    }
    p.hideNow();
    // The 19-pixel round leaves a tap waiting, which would otherwise break the check for 0 in the
    // 20-pixel round.
    p.waitToPerform = 0;
  }
}

TEST_F(PanelTouch, AFingerHeldStillForSixTicksSelectsTheRowAndTheActionRunsOneTickAfterTheRelease) {
  Panel& p = longBag();
  const auto [x, y] = row(p, 4);
  pointer::press(x, y);
  // The first of these ticks handles the press and the other five count as held, so the seventh
  // tick is the one that selects. As the row is already selected by then, the release sets a wait
  // of 1 where a tap sets 10.
  tick(6);
  EXPECT_EQ(p.selected, 0) << "not yet: the press and five ticks held";
  tick();
  EXPECT_EQ(p.selected, 4);
  pointer::release(x, y);
  tick();
  EXPECT_EQ(p.waitToPerform, 1);
  EXPECT_FALSE(GameCanvas::menu.showMenu);
  tick();
  EXPECT_TRUE(GameCanvas::menu.showMenu);
}

TEST_F(PanelTouch, AFastUpwardDragFlingsTheListDownAndTheFlingDecaysByATenth) {
  Panel& p = longBag();
  const auto [x, y] = row(p, 5);
  pointer::press(x, y);
  tick();
  // The drags move 8 pixels per tick and the release adds none, so the last three ticks moved 8 +
  // 8 + 0 = 16 pixels.
  for (int up : {8, 16, 24}) {
    pointer::drag(x, y - up);
    tick();
  }
  pointer::release(x, y - 24);
  tick();
  ASSERT_EQ(p.cmRun, 1000) << "16 pixels up over the last three ticks";
  std::vector<int> runs;
  int lastTarget = p.cmtoY;
  // The limit of 40 stops the loop if the fling never dies, and the check that the last value is 0
  // then fails.
  while (p.cmRun != 0 && runs.size() < 40) {
    tick();
    runs.push_back(p.cmRun);
    EXPECT_GT(p.cmtoY, lastTarget) << "scrolling down";
    lastTarget = p.cmtoY;
  }
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs.front(), 900);
  // The division drops the fraction: 900, 810, 729, then 656 from 656.1. The last value is left
  // out because the fling goes straight to 0 once it is slow enough. The first value below 112 is
  // 105, the 21st, so the limit of 40 leaves room.
  for (size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], 9 * runs[i - 1] / 10);
  EXPECT_EQ(runs.back(), 0);
  EXPECT_LT(runs[runs.size() - 2], 1000 / 9 + 1) << "it stops below a ninth of 1000";
}

TEST_F(PanelTouch, PullingTheListDownByAThirdOfTheScreenAsksForAnUpdateAndSpringsBack) {
  Panel& p = longBag();
  pointer::press(60, 90);
  tick();
  pointer::drag(60, 150);
  tick();
  EXPECT_EQ(p.cmy, -60);
  EXPECT_FALSE(p.wantUpdateList);
  // The first 60 pixels moved the list by 60, as it began at the top. The next 60 move it by only
  // 30, from -60 to -90. A third of the 240-pixel screen is 80, so the update is asked for at -90
  // and not at -60.
  pointer::drag(60, 210);
  tick();
  EXPECT_EQ(p.cmy, -90) << "past the top the list follows at half speed";
  EXPECT_TRUE(p.wantUpdateList);
  pointer::release(60, 210);
  tick();
  EXPECT_EQ(p.cmtoY, 0) << "springs back";
}

TEST_F(PanelTouch, TheWheelOverTheListMovesTwelvePixelsARowFromTheSelection) {
  Panel& p = longBag();
  GameCanvas::pointerMouse(60, 150);
  GameCanvas::scrollMouse(-3);
  EXPECT_EQ(p.indexMouse, 3);
  EXPECT_EQ(p.cmtoY, 36);
  // 3 - 5 would be -2, so the index is held at 0 and the scroll target with it. No tick runs in
  // this test, which is why it reads the target cmtoY and not the position.
  GameCanvas::scrollMouse(5);
  EXPECT_EQ(p.indexMouse, 0) << "not above the first row";
  EXPECT_EQ(p.cmtoY, 0);
  GameCanvas::pointerMouse(300, 150);
  GameCanvas::scrollMouse(-3);
  EXPECT_EQ(p.cmtoY, 0) << "a wheel away from the list";
}

// Back leads through the pages one at a time. The isShow check tells a step back from a close.
TEST_F(PanelFrame, TheMessageLogStepsBackToTheAccountPageAndThatOneToTheMainPage) {
  Panel& p = main();
  p.setTypeMessage();
  p.show();
  settle();
  EXPECT_EQ(p.type, Panel::TYPE_MESS);
  EXPECT_EQ(p.W, 176);
  EXPECT_EQ(p.currentListLength, 1) << "the server chat switch, no private message yet";
  press(CK::RIGHT_SOFT);
  tick();
  EXPECT_TRUE(p.isShow) << "the message log steps back to the account page";
  EXPECT_EQ(p.type, Panel::TYPE_ACCOUNT);
  press(CK::RIGHT_SOFT);
  tick();
  EXPECT_EQ(p.type, Panel::TYPE_MAIN) << "and that one to the main page";
}

TEST_F(PanelFrame, TheClientSwitchButtonWorksOnAnOpenPanel) {
  Panel& p = openMain(0);
  // x 260 lies to the right of the 176-wide panel, so this tap on the button must not count as one
  // that closes the panel.
  tap(kW - 60, 20);
  EXPECT_EQ(Management::tab, TabType::Tab2);
  EXPECT_TRUE(p.isShow);
  EXPECT_FALSE(p.isClose);
}

TEST_F(PanelFrame, OnAWideScreenTheChestOpensTheBagBesideItAndOnlyTheGapClosesTheMainPanel) {
  GameCanvas::w = 400;
  fill(2, 3);
  // The empty chest slot still takes up a row, which gives the three rows counted below.
  me().arrItemBox = {item(kCard), nullptr};
  Panel& p = main();
  p.setTypeBox();
  p.show();
  settle();
  ASSERT_TRUE(GameCanvas::panel2);
  const auto second = GameCanvas::panel2;
  EXPECT_EQ(p.currentTabName.size(), 1u) << "the chest alone";
  EXPECT_EQ(p.currentListLength, 3) << "the sub-tab row and two chest slots";
  EXPECT_EQ(second->type, Panel::TYPE_BODY);
  EXPECT_EQ(second->position, 1);
  // The second panel starts at x 226 and the main one is 176 wide, so the later tap at x 200 falls
  // in the gap, while the one at X + 100 = 326 lands inside the second panel.
  EXPECT_EQ(second->X, 400 - 172 - 2);
  EXPECT_EQ(second->currentListLength, 6) << "the sub-tab row, two worn and three bag slots";
  EXPECT_TRUE(second->isShow);

  // A release on the second panel leaves the main one open and takes the keys.
  tap(second->X + 100, 200);
  EXPECT_TRUE(GameCanvas::isFocusPanel2);
  EXPECT_FALSE(p.isClose);
  tick();
  EXPECT_TRUE(p.isShow);
  EXPECT_EQ(p.cmtoX, 0);

  // A release between them closes the main panel and drops the second.
  tap(200, 150);
  tick();
  EXPECT_EQ(p.cmtoX, p.wScroll);
  EXPECT_EQ(GameCanvas::panel2, nullptr);
}

TEST_F(PanelFrame, ClosingTheSecondPanelThroughItsOwnPointerKeepsItAliveUntilTheCallReturns) {
  GameCanvas::w = 400;
  fill(2, 3);
  main().setTypeBox();
  main().show();
  settle();
  // With the main panel hidden, the back button acts on the second one. Closing it resets
  // GameCanvas::panel2, the pointer that owns the panel whose code is running, so something else
  // has to hold the panel until the call is done. The weak pointer keeps nothing alive itself, and
  // it shows that no owner remains afterwards.
  main().isShow = false;
  ASSERT_TRUE(GameCanvas::panel2);
  std::weak_ptr<Panel> second = GameCanvas::panel2;
  Utils::CheckBackButtonPress();
  EXPECT_EQ(GameCanvas::panel2, nullptr);
  EXPECT_TRUE(second.expired());
}

TEST_F(PanelFrame, WithTheTaskTabsPopUpOpenTheKeysTheCloseButtonAndATapOutsideCloseOnlyThePopUp) {
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"back key", [this] { press(CK::RIGHT_SOFT); }},
      {"left soft key", [this] { press(CK::LEFT_SOFT); }},
      {"fire key", [this] { press(CK::fire()); }},
      {"close button", [this] { tap(kCloseX, kCloseY); }},
      {"tap outside", [this] { tap(260, 150); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel& p = openMain(0);
    p.cp = std::make_shared<ChatPopup>();
    p.cp->says = {"Go to the village"};
    c.act();
    EXPECT_EQ(p.cp, nullptr);
    EXPECT_TRUE(p.isShow);
    EXPECT_FALSE(p.isClose);
    EXPECT_EQ(p.cmtoX, 0) << "no slide out";
    // A fire key or tap that closes the pop-up must not also start the action of the row under it.
    EXPECT_EQ(p.waitToPerform, 0);
    p.hideNow();
  }
  // Without the pop-up the back key closes the panel.
  Panel& p = openMain(0);
  press(CK::RIGHT_SOFT);
  tick();
  EXPECT_EQ(p.cmtoX, p.wScroll);
}

TEST_F(PanelFrame, TheModsCustomPageTakesTabChangesRowActionsAndItsOwnPaint) {
  std::vector<std::string> calls;
  // The probes write to vectors local to this test, and the fixture's TearDown resets both probes.
  CustomPanelMenu::probe = [&](std::string_view entry) { calls.emplace_back(entry); };
  Panel& p = main();
  p.type = CustomPanelMenu::TYPE;
  p.tabName[CustomPanelMenu::TYPE] = {{"One"}, {"Two"}};
  p.setType(0);
  p.show();
  settle();
  // Two 39-wide tabs centred over the list: the second from x 88.
  tap(88 + 19, 64);
  EXPECT_EQ(p.currentTabIndex, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"SetTab"}));

  // The length is set by hand so that row 1 exists for the tap. The row's action then comes after
  // the usual ten ticks, as on the built-in pages.
  p.currentListLength = 3;
  p.cmyLim = 0;
  const auto [x, y] = row(p, 1);
  tap(x, y);
  tick(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"SetTab", "DoFire"}));

  // The frame's fill shows where the page paints itself, unless the hook does.
  paintFrame();
  EXPECT_TRUE(testsupport::near(pixel(100, 150), 0xDAC9B4)) << std::hex << pixel(100, 150);
  std::vector<std::string> hooks;
  GameEvents::probe = [&](std::string_view hook) {
    hooks.emplace_back(hook);
    // Only the answer to OnPaintPanel is true. It replaces the panel's own painting, so the same
    // pixel now shows the colour of the plain screen behind. OnAfterPaintPanel is still called in
    // that case.
    return hook == "OnPaintPanel";
  };
  paintFrame();
  EXPECT_TRUE(testsupport::near(pixel(100, 150), 0x102030)) << std::hex << pixel(100, 150);
  EXPECT_NE(std::find(hooks.begin(), hooks.end(), "OnAfterPaintPanel"), hooks.end());
}

}  // namespace
}  // namespace paneltest
