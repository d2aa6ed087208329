// The boss panel under the pointer and the wheel: pointer sequences played
// through the canvas's pointer entry points, one panel update per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/ChatTextField.h"
#include "client/ui/panel/Panel.h"
#include "tests/client/support/Pointer.h"
#include "tests/mod/overlays/BossFixture.h"

namespace {

using namespace CLIENT_NS;
using bosstest::BossFixture;

// Pointer, canvas and boss state are static, so SetUp starts from a reset pointer and TearDown
// also drops the panel and any wheel movement a test left.
class BossTouchTest : public BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    pointer::reset();
    mapNames(30);
    TileMap::mapID = 1;
    GameCanvas::w = 800;
    GameCanvas::h = 480;
    GameCanvas::isTouch = true;
    Main::isPC = true;
    Boss::isEnabled = true;
  }
  void TearDown() override {
    pointer::reset();
    GameCanvas::panel.reset();
    Main::isPC = true;
    GameCanvas::pXYScrollMouse = 0;
    BossFixture::TearDown();
  }
  // n living bosses in map 7, named B1 to Bn.
  static void bosses(int n) {
    for (int i = 1; i <= n; ++i) Boss::AddBoss("BOSS B" + std::to_string(i) + " appear at map 7");
  }
  // One panel update; the frame's end then forgets the release.
  bool update() {
    const bool taken = Boss::UpdateTouch();
    // Stands in for the end of a frame. Without it the next update would see the same release a
    // second time.
    GameCanvas::isPointerJustRelease = false;
    return taken;
  }
  // The middle of the window's row k (0 at the top).
  static std::pair<int, int> row(int k) {
    // The geometry depends on the layout metrics, so EnsureLayoutMetrics has to run before this is
    // called. Two pixels below the row's top is inside the row and not in the gap.
    const auto p = Boss::GetPanelGeometry(Boss::GetVisibleBossCapacity());
    return {p.contentX + p.contentWidth / 2, p.listStartY + Boss::distanceBetweenLines * k + 2};
  }
  static std::string hunted() { return Boss::targetAutoBoss ? Boss::targetAutoBoss->name : ""; }
  void tap(int x, int y) {
    // Press and release each get their own update, as they would when they fall into different
    // frames.
    pointer::press(x, y);
    update();
    pointer::release(x, y);
    update();
  }
};

TEST_F(BossTouchTest, ATapOnARowHuntsAndAReleaseOnAnotherRowDoesNot) {
  bosses(3);
  // Nothing is painted in this test, so the metrics that row() needs are worked out here.
  Boss::EnsureLayoutMetrics();
  const auto [x0, y0] = row(0);
  const auto [x2, y2] = row(2);
  // Press and release within one update.
  pointer::press(x2, y2);
  // No update lies between press and release, so a single update has to handle both and still
  // count them as a tap.
  pointer::release(x2, y2);
  EXPECT_TRUE(update());
  EXPECT_EQ(hunted(), "B3");
  EXPECT_FALSE(GameCanvas::isPointerDown) << "the pointer events are cleared";

  Boss::ResetAutoBossState(true);
  clock.advance(1000);
  pointer::press(x0, y0);
  EXPECT_TRUE(update());
  // The press only remembers its row. The hunt starts at the release, and only if that is over the
  // same row.
  EXPECT_EQ(Boss::pressedRowIndex, 0);
  pointer::release(x2, y2);
  EXPECT_TRUE(update());
  EXPECT_EQ(hunted(), "") << "released on another row";
  EXPECT_EQ(Boss::activeTouchTarget, Boss::TouchTarget::None);
}

TEST_F(BossTouchTest, AListPressTurnsIntoADragAtItsThreshold) {
  struct Case {
    bool pc;
    int entries, move;
    bool drags;
  };
  // Each pair stands just below and at a threshold: with 8 entries 4 pixels on PC and 8 on the
  // phone, with 3 entries 6 and 14. The short list, which has nothing to scroll, takes the longer
  // movement.
  const std::vector<Case> cases = {
      {true, 8, 3, false}, {true, 8, 4, true},    {false, 8, 7, false}, {false, 8, 8, true},
      {true, 3, 5, false}, {true, 3, 6, true},    {false, 3, 13, false}, {false, 3, 14, true},
  };
  for (const auto& c : cases) {
    Boss::Reset();
    // Set after Reset, which puts the boss state back, since the panel takes no pointer while it
    // is off.
    Boss::isEnabled = true;
    Main::isPC = c.pc;
    bosses(c.entries);
    Boss::EnsureLayoutMetrics();
    const auto [x, y] = row(1);
    // The hit test gives the index in the list, not the row in the window. On PC with 8 entries
    // the six newest start at index 2, so row 1 is index 3, B4.
    const std::string rowName = Boss::listBosses[static_cast<size_t>(Boss::HitTestBossRow(x, y))]->name;
    clock.advance(1000);
    pointer::press(x, y);
    update();
    // The movement is sideways, so it can start a drag without scrolling to other rows.
    pointer::drag(x + c.move, y);
    update();
    EXPECT_EQ(Boss::isDraggingList, c.drags) << (c.pc ? "PC " : "phone ") << c.entries << " entries, " << c.move;
    // The release is back at the pressed point. Only the drag that took place can keep it from
    // being a tap.
    pointer::release(x, y);
    update();
    EXPECT_EQ(hunted(), c.drags ? "" : rowName) << "a drag never taps; " << c.move;
    Boss::ResetAutoBossState(true);
  }
}

TEST_F(BossTouchTest, DraggingDownByOneRowPitchShowsOneOlderRow) {
  bosses(10);
  Boss::EnsureLayoutMetrics();
  const auto [x, y] = row(2);
  pointer::press(x, y);
  update();
  const int d = Boss::distanceBetweenLines;
  pointer::drag(x, y + d);
  update();
  EXPECT_EQ(Boss::offset, 1);
  // Drags are measured from the press, not from the last position: 2.5 rows give 2, not 1 plus
  // 2.5. With an odd pitch the division cuts off, for example 21 * 5 / 2 = 52, which also rounds
  // to 2.
  pointer::drag(x, y + d * 5 / 2);  // 2.5 rows: to the even neighbour
  update();
  EXPECT_EQ(Boss::offset, 2);
  // Ten entries with six rows leave 4 as the largest offset, however far the pointer goes.
  pointer::drag(x, y + 40 * d);
  update();
  EXPECT_EQ(Boss::offset, 4) << "clamped to the oldest window";
  pointer::release(x, y);
  update();
  EXPECT_EQ(hunted(), "");
}

TEST_F(BossTouchTest, AHeldArrowStepsAtThePressAt270MsAndThenEvery90Ms) {
  bosses(20);  // maxOffset 14 on PC
  Boss::EnsureLayoutMetrics();
  const auto up = Boss::getButtonUp();
  const int64_t start = clock.utcMillis();
  pointer::press(up.x + 2, up.y + 2);
  update();
  EXPECT_EQ(Boss::offset, 1);
  std::vector<std::pair<int64_t, int>> steps;
  int last = 1;
  // The clock moves in steps of 10 ms and both delays are multiples of 10, so the recorded times
  // are exact.
  for (int t = 10; t <= 2000; t += 10) {
    clock.advance(10);
    update();
    // Notes the time since the press and the new offset at each change, and stores that offset as
    // last in the same statement.
    if (Boss::offset != last) steps.emplace_back(clock.utcMillis() - start, last = Boss::offset);
  }
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps[0], (std::pair<int64_t, int>{270, 2}));
  EXPECT_EQ(steps[1], (std::pair<int64_t, int>{360, 3}));
  // Offset 2 comes at 270 ms, and 12 more steps of 90 ms reach 14 at 1350 ms. As this is the last
  // change noted up to 2000 ms, the held arrow stops at the limit.
  EXPECT_EQ(steps.back(), (std::pair<int64_t, int>{270 + 12 * 90, 14}));
  pointer::release(up.x + 2, up.y + 2);
  update();
  EXPECT_EQ(Boss::offset, 14) << "a release of the arrow adds no step";

  const auto down = Boss::getButtonDown(Boss::GetVisibleBossCapacity());
  tap(down.x + 2, down.y + 2);
  EXPECT_EQ(Boss::offset, 13);
}

TEST_F(BossTouchTest, TheTrackEndsShowTheOldestAndTheNewestRows) {
  bosses(20);
  Boss::EnsureLayoutMetrics();
  const int cap = Boss::GetVisibleBossCapacity();
  const auto up = Boss::getButtonUp();
  const auto bar = Boss::getScrollBar(cap);
  // The track begins where the up arrow ends. Its last pixel is top + trackHeight - 1.
  const int top = up.y + Boss::scrollArrowHeight;
  tap(up.x + 2, top);
  EXPECT_EQ(Boss::offset, 14) << "top: the oldest rows";
  tap(up.x + 2, top + bar.trackHeight - 1);
  EXPECT_EQ(Boss::offset, 0) << "bottom: the newest rows";
  // The press starts in the middle, so reaching 14 at the top can only come from the drag that
  // follows.
  pointer::press(up.x + 2, top + bar.trackHeight / 2);
  update();
  EXPECT_EQ(Boss::activeTouchTarget, Boss::TouchTarget::ScrollTrack);
  pointer::drag(up.x + 2, top);
  update();
  EXPECT_EQ(Boss::offset, 14) << "the thumb follows a held pointer";
  pointer::release(up.x + 2, top);
  update();
}

TEST_F(BossTouchTest, AStopPressReleased3PxOutsideStopsAnd4PxDoesNot) {
  bosses(2);
  Boss::EnsureLayoutMetrics();
  for (const auto& [outside, stops] : {std::pair{3, true}, std::pair{4, false}}) {
    ZiviController::gI().start(12);  // travel of another feature: the stop button shows
    // A fresh message line for each case. Otherwise the stop message of the first would still be
    // there when the second expects none.
    GameScr::info1 = std::make_shared<InfoMe>();
    const auto c = Boss::getCancelButton();
    pointer::press(c.x + 2, c.y + 2);
    EXPECT_TRUE(update());
    EXPECT_EQ(Boss::activeTouchTarget, Boss::TouchTarget::Cancel);
    // Moves left of the button's edge by 3 or 4 pixels, so the button keeps a margin of 3 pixels
    // for a finger that slips.
    pointer::drag(c.x - outside, c.y + 2);
    update();
    pointer::release(c.x - outside, c.y + 2);
    update();
    EXPECT_EQ(!ZiviController::gI().IsActing(), stops) << outside;
    EXPECT_EQ(lastInfo(), stops ? "Đã dừng tìm Boss!" : "") << outside;
    // In the 4 pixel case the travel is still going. It is ended here so that the check after the
    // loop finds neither hunt nor travel.
    ZiviController::gI().finishZivi();
  }
  // Without a hunt or travel there is no stop button to press.
  const auto c = Boss::getCancelButton();
  pointer::press(c.x + 2, c.y + 2);
  EXPECT_FALSE(update());
}

TEST_F(BossTouchTest, CollapsedTheTitleOpensAndTapsBelowReachTheGame) {
  bosses(3);
  Boss::EnsureLayoutMetrics();
  // Taken while the panel is open, so after collapsing the point lies where a row used to be.
  const auto [x, y] = row(1);
  const int tb = Boss::GetTitleBoxWidth();
  const int titleX = GameCanvas::w - Boss::x - tb + 5, titleY = Boss::panelTop() + 3;
  tap(titleX, titleY);
  EXPECT_TRUE(Boss::isCollapsed);
  pointer::press(x, y);
  EXPECT_FALSE(update()) << "the rows are hidden: the game takes the press";
  pointer::release(x, y);
  EXPECT_FALSE(update());
  EXPECT_EQ(hunted(), "");
  const auto col = Boss::getCollapseButton();
  tap(col.x + 1, col.y + 1);
  EXPECT_FALSE(Boss::isCollapsed) << "the collapse button opens it again";
}

TEST_F(BossTouchTest, AnOpenPanelOrAnythingInFrontDropsTheGesture) {
  bosses(3);
  Boss::EnsureLayoutMetrics();
  const auto [x, y] = row(1);
  pointer::press(x, y);
  // The gesture must have begun, or the checks for its being dropped would prove nothing.
  ASSERT_TRUE(update());
  GameCanvas::panel = std::make_shared<Panel>();
  GameCanvas::panel->isShow = true;
  EXPECT_FALSE(update());
  EXPECT_EQ(Boss::activeTouchTarget, Boss::TouchTarget::None);
  EXPECT_EQ(Boss::pressedRowIndex, -1);
  // Released on the pressed row, which would be a tap if the press were still remembered.
  pointer::release(x, y);
  EXPECT_FALSE(update());
  EXPECT_EQ(hunted(), "") << "the dropped press does not tap";
  // The panel object stays and is only hidden: what counts is whether it shows, not whether it
  // exists.
  GameCanvas::panel->isShow = false;

  ChatTextField::gI().isShow = true;
  pointer::press(x, y);
  EXPECT_FALSE(update());
  ChatTextField::gI().isShow = false;
  // Nothing stands in front any more, so this refusal comes from the switch alone.
  Boss::isEnabled = false;
  EXPECT_FALSE(update());
}

TEST_F(BossTouchTest, TheWheelIsConsumedOnlyWhenItMovesTheList) {
  bosses(8);  // two rows more than fit
  Boss::EnsureLayoutMetrics();
  const auto [x, y] = row(1);
  GameCanvas::pointerMouse(x, y);
  struct Step {
    int wheel, offset, left;
  };
  // The steps build on each other. The wheel value 1 goes to older rows, up to offset 2 for 8
  // entries. The third step cannot move the list, so its 1 is left for others, as is the last -1
  // at offset 0.
  for (const Step s : {Step{1, 1, 0}, Step{1, 2, 0}, Step{1, 2, 1}, Step{-1, 1, 0}, Step{-1, 0, 0}, Step{-1, 0, -1}}) {
    GameCanvas::pXYScrollMouse = s.wheel;
    Boss::Update();
    EXPECT_EQ(Boss::offset, s.offset);
    EXPECT_EQ(GameCanvas::pXYScrollMouse, s.left);
  }
  // The offset is 0 here, so the list could still move by one. The pointer's position alone keeps
  // the wheel from being used.
  GameCanvas::pointerMouse(10, 10);
  GameCanvas::pXYScrollMouse = 1;
  Boss::Update();
  EXPECT_EQ(GameCanvas::pXYScrollMouse, 1) << "not over the list";
  GameCanvas::pointerMouse(0, 0);
}

}  // namespace
