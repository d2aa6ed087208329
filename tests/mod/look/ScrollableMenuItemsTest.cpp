// The scrolling list: its scroll animation, drag, wheel, taps, keys with
// their wrap and keyboard-mode offsets, the delayed choice on the main
// thread, and the highlighted row's pixels.
#include "mod/look/ScrollableMenuItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/core/Main.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "tests/client/world/FrameCapture.h"
#include "tests/support/Colour.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using List = ScrollableMenuItems<std::string>;

// The list is set off from the canvas origin, so a mix-up of canvas and list coordinates changes
// the results. It covers x from 10 to 110.
constexpr int kX = 10, kY = 20, kW = 100;
constexpr int kRow = 40;

// Input state and queued work live in statics of GameCanvas and MainThreadDispatcher, so they
// outlast a test. Both SetUp and TearDown clear them, because a leftover key, wheel notch or
// queued choice would count in the next test.
class ScrollableMenuItemsTest : public testing::Test {
 protected:
  void SetUp() override {
    Main::isPC = true;
    GameCanvas::clearAllPointerEvent();
    GameCanvas::clearKeyPressed();
    GameCanvas::pXYScrollMouse = 0;
    drainDispatcher();
  }
  void TearDown() override {
    GameCanvas::clearAllPointerEvent();
    GameCanvas::clearKeyPressed();
    GameCanvas::pXYScrollMouse = 0;
    // wheel() leaves the mouse inside the list's box; the origin lies outside it.
    GameCanvas::pointerMouse(0, 0);
    drainDispatcher();
  }
  static void drainDispatcher() {
    for (int i = 0; i < 3; ++i) MainThreadDispatcher::update();
  }

  // A list of n rows in a box of the given height at (kX, kY).
  std::unique_ptr<List> make(int n, int height, bool allowNone = false) {
    auto items = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < n; ++i) items->push_back("row " + std::to_string(i));
    auto list = std::make_unique<List>(items);
    list->X(kX);
    list->Y(kY);
    list->Width(kW);
    list->Height(height);
    list->ItemHeight(kRow);
    list->AllowSelectNone = allowNone;
    // The callback only counts, and it counts into the fixture, so the result can still be read
    // after the list is destroyed.
    list->ItemSelected = [this] { ++chosen; };
    return list;
  }

  // One input tick: the control reads the input, then the canvas drops the
  // one-tick pointer and wheel flags.
  static void tick(List& list) {
    // UpdateKey must come before the flags are dropped, or the control would never see the press,
    // release or notch just injected. Key flags are left alone here, which lets a test check
    // whether the control itself took a key.
    list.UpdateKey();
    GameCanvas::isPointerJustDown = false;
    GameCanvas::isPointerJustRelease = false;
    GameCanvas::pXYScrollMouse = 0;
  }
  static void press(List& list, int x, int y) {
    GameCanvas::pointerPressed(x, y);
    tick(list);
  }
  static void move(List& list, int x, int y) {
    GameCanvas::pointerDragged(x, y);
    tick(list);
  }
  static void release(List& list, int x, int y) {
    GameCanvas::pointerReleased(x, y);
    tick(list);
  }
  static void tap(List& list, int x, int y) {
    press(list, x, y);
    release(list, x, y);
  }
  // The mouse is put at (15, 25), inside the box, before the notch. A negative notch raises the
  // offset towards the later rows, a positive one lowers it.
  static void wheel(List& list, int notch) {
    GameCanvas::pointerMouse(kX + 5, kY + 5);
    GameCanvas::scrollMouse(notch);
    tick(list);
  }
  static void key(List& list, CanvasKey::Index k) {
    GameCanvas::keyPressed[k] = true;
    tick(list);
  }
  // Lets the delayed choice run: the frames after 50 ms.
  void runChoices() {
    // The clock has to move before the update: the dispatcher runs a choice only once its delay
    // has passed.
    clock.advance(List::kTapSelectDelayMs);
    MainThreadDispatcher::update();
  }

  testsupport::FakeClock clock;
  // Runs of the callback so far. Tests with several cases set it back to 0 themselves.
  int chosen = 0;
};

TEST_F(ScrollableMenuItemsTest, TheAnimationFollowsTheTargetWithAShrinkingStep) {
  // Three rows in 110 pixels: the largest offset is 10, so one wheel notch
  // sets the target to 10 with the full step.
  auto list = make(3, 110);
  // The largest offset is 3 * 40 - 110 = 10. The notch moves only the target; the shown offset
  // stays at 0 until Update runs.
  wheel(*list, -1);
  ASSERT_EQ(list->CurrentOffsetTo(), 10);
  ASSERT_EQ(list->CurrentOffset(), 0);
  std::vector<int> shown;
  for (int i = 0; i < 6; ++i) {
    list->Update();
    shown.push_back(list->CurrentOffset());
  }
  // The step goes from 70 to 70 / 3 = 23, then 23 / 3 = 7, then 7 / 3 = 2. So the offset
  // overshoots to 23 and comes back by 7, 2, 2 and 2 to rest exactly on 10.
  EXPECT_EQ(shown, (std::vector<int>{23, 16, 14, 12, 10, 10}));
  // The step is whole again: the next notch back starts at 70.
  wheel(*list, 1);
  list->Update();
  // 10 - 23 = -13, so the first frame overshoots the top as well. A step left at its last small
  // value would give 8 or so instead.
  EXPECT_EQ(list->CurrentOffset(), 10 - 70 / 3) << "the full step again, cut to a third near the target";
}

TEST_F(ScrollableMenuItemsTest, DraggingPastTheTopFollowsTheFingerThenGlidesBack) {
  auto list = make(10, 120);
  press(*list, kX + 20, kY + 10);
  move(*list, kX + 20, kY + 60);
  // The finger went down 50 pixels, so the offset falls by 50 from 0. No Update is needed: a drag
  // sets the shown offset directly.
  EXPECT_EQ(list->CurrentOffset(), -50);
  move(*list, kX + 20, kY + 110);
  EXPECT_EQ(list->CurrentOffset(), -100) << "the content follows the finger past the end";
  EXPECT_EQ(list->CurrentOffsetTo(), 0) << "the target is kept in range";
  release(*list, kX + 20, kY + 110);
  std::vector<int> shown;
  for (int i = 0; i < 11; ++i) {
    list->Update();
    shown.push_back(list->CurrentOffset());
  }
  // From -100 the offset moves by 23 three times, by 7 three times and by 2 five times, which
  // lands on 0 in the eleventh frame without passing it.
  EXPECT_EQ(shown, (std::vector<int>{-77, -54, -31, -24, -17, -10, -8, -6, -4, -2, 0}));
  EXPECT_EQ(list->CurrentItemIndex(), -1) << "the release that ends a drag chooses nothing";
  runChoices();
  EXPECT_EQ(chosen, 0);
}

TEST_F(ScrollableMenuItemsTest, WheelAndDragLimits) {
  struct Case {
    const char* name;
    int rows, height;
    std::vector<int> notches;  // wheel notches in order
    // Both are measured from the top of the list, not of the canvas.
    int dragFromY, dragToY;    // 0: no drag
    bool dragStartsOutside;
    int offsetTo;
  };
  // Ten rows in 120 pixels give a largest offset of 400 - 120 = 280, and a notch is worth 70, so
  // five notches ask for 350 and stop at 280. Three rows fill 120 exactly, which leaves nothing to
  // scroll.
  const Case cases[] = {
      {"one notch down moves the target a step", 10, 120, {-1}, 0, 0, false, 70},
      {"a notch up at the top stays at 0", 10, 120, {1}, 0, 0, false, 0},
      {"notches never pass the largest offset", 10, 120, {-1, -1, -1, -1, -1}, 0, 0, false, 280},
      {"a list whose rows fit ignores the wheel", 3, 120, {-1}, 0, 0, false, 0},
      {"a list whose rows fit ignores a drag", 3, 120, {}, 100, 20, false, 0},
      {"a drag upward scrolls by its length", 10, 120, {}, 100, 40, false, 60},
      {"a drag that starts outside does not scroll", 10, 120, {}, 100, 40, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = make(c.rows, c.height);
    for (int n : c.notches) wheel(*list, n);
    if (c.dragFromY != 0) {
      // The outside start is at x = 140, beyond the right edge at 110. The drag then continues
      // inside, so the place of the press alone decides whether it scrolls.
      const int x = c.dragStartsOutside ? kX + kW + 30 : kX + 20;
      press(*list, x, kY + c.dragFromY);
      GameCanvas::pointerDragged(kX + 20, kY + c.dragToY);
      tick(*list);
      release(*list, kX + 20, kY + c.dragToY);
    }
    // Update never runs here, so after a notch only the target shows the effect.
    EXPECT_EQ(list->CurrentOffsetTo(), c.offsetTo);
  }
}

TEST_F(ScrollableMenuItemsTest, TapsChooseRowsAndTheChoiceRuns50MsLaterOnTheMainThread) {
  struct Case {
    const char* name;
    int rows;
    bool allowNone;
    int highlightedBefore;
    // Measured from the list's top: 50 / 40 is row 1, while 110 / 40 is row 2, which a list of two
    // rows does not have.
    int tapY;  // inside the control
    int highlightedAfter;
    // Whether the callback runs at all. It does even when the highlight stays the same; only the
    // empty list that requires a row skips it.
    bool runs;
  };
  const Case cases[] = {
      {"a tap on another row highlights it", 3, false, -1, 50, 1, true},
      {"a tap on the highlighted row keeps it", 3, false, 1, 50, 1, true},
      {"with choosing none, that tap clears it", 3, true, 1, 50, -1, true},
      {"a tap below the rows keeps the highlight", 2, false, 0, 110, 0, true},
      {"a tap below the rows with choosing none clears it", 2, true, 0, 110, -1, true},
      {"an empty list stays at none and chooses nothing", 0, false, -1, 10, -1, false},
      {"an empty list with choosing none runs the choice", 0, true, -1, 10, -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = make(c.rows, 120, c.allowNone);
    list->CurrentItemIndex(c.highlightedBefore);
    chosen = 0;
    std::thread::id ranOn;
    // This replaces the callback set by make(), to record the thread as well. The captured locals
    // outlive the call because the choice runs within the same pass of the loop.
    list->ItemSelected = [&] {
      ++chosen;
      ranOn = std::this_thread::get_id();
    };
    tap(*list, kX + 20, kY + c.tapY);
    EXPECT_EQ(list->CurrentItemIndex(), c.highlightedAfter);
    EXPECT_EQ(chosen, 0) << "not at once";
    // One millisecond short of the delay, then the last one, pins the exact moment at which the
    // choice becomes due.
    clock.advance(List::kTapSelectDelayMs - 1);
    MainThreadDispatcher::update();
    EXPECT_EQ(chosen, 0) << "not before 50 ms";
    clock.advance(1);
    MainThreadDispatcher::update();
    EXPECT_EQ(chosen, c.runs ? 1 : 0);
    if (c.runs) {
      EXPECT_EQ(ranOn, std::this_thread::get_id()) << "run by the frame's dispatcher";
    }
  }
}

TEST_F(ScrollableMenuItemsTest, ATapOutsideOrAfterADragChoosesNothingAndAGoneListIsNotCalled) {
  auto list = make(10, 120);
  // x = 115 is just past the right edge.
  tap(*list, kX + kW + 5, kY + 50);
  press(*list, kX + 20, kY + 100);
  move(*list, kX + 20, kY + 60);
  release(*list, kX + kW + 30, kY + 60);  // ends outside
  // The second drag starts from the offset of 40 left by the first, and ends at 80.
  press(*list, kX + 20, kY + 100);
  move(*list, kX + 20, kY + 60);
  release(*list, kX + 20, kY + 60);  // ends inside
  EXPECT_EQ(list->CurrentItemIndex(), -1);
  runChoices();
  EXPECT_EQ(chosen, 0);

  tap(*list, kX + 20, kY + 50);
  EXPECT_EQ(list->CurrentOffset(), 80) << "the two drags scrolled 40 each";
  // The row comes from the scrolled content: 130 / 40 = 3, not the 50 / 40 = 1 of an unscrolled
  // list.
  EXPECT_EQ(list->CurrentItemIndex(), (80 + 50) / kRow) << "the row under the tap";
  // The choice is still queued when the list goes, so the queued work must cope with its owner
  // being destroyed.
  list.reset();
  runChoices();
  EXPECT_EQ(chosen, 0) << "a list destroyed before its choice ran";
}

TEST_F(ScrollableMenuItemsTest, KeysMoveTheHighlightWithWrapAndKeepAMarginRow) {
  const auto up = CanvasKey::DESK_UP, down = CanvasKey::DESK_DOWN;
  struct Step {
    CanvasKey::Index key;
    int highlighted, offset;
  };
  struct Case {
    const char* name;
    int rows, height;
    std::vector<Step> steps;
  };
  // Ten rows of 40 in 120 pixels: three rows show, the largest offset 280.
  const Case cases[] = {
      {"down from none, then down keeps one row below the highlight",
       10, 120, {{down, 0, 0}, {down, 1, 0}, {down, 2, 0}, {down, 3, 40}, {down, 4, 80}}},
      {"up from none goes to the last row", 10, 120, {{up, 9, 280}}},
      {"up from the first row wraps to the last", 10, 120, {{down, 0, 0}, {up, 9, 280}}},
      {"down from the last row wraps to the first", 10, 120, {{up, 9, 280}, {down, 0, 0}}},
      {"up keeps one row above the highlight", 10, 120, {{up, 9, 280}, {up, 8, 280}, {up, 7, 240}, {up, 6, 200}}},
      {"rows that fit only move the highlight", 3, 120, {{down, 0, 0}, {down, 1, 0}, {down, 2, 0}}},
      {"their up wrap is clamped back to 0", 3, 120, {{down, 0, 0}, {up, 2, 0}}},
      {"an empty list: up gives none", 0, 120, {{up, -1, 0}}},
      {"an empty list: down gives none", 0, 120, {{down, -1, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = make(c.rows, c.height);
    int i = 0;
    // The steps of a case share one list, so each starts from the highlight and offset the step
    // before it left. Going up from row 8 to row 7 moves the offset from 280 to 240, which shows
    // rows 6 to 8 with row 7 in the middle.
    for (const auto& s : c.steps) {
      SCOPED_TRACE("step " + std::to_string(i++));
      key(*list, s.key);
      EXPECT_EQ(list->CurrentItemIndex(), s.highlighted);
      EXPECT_EQ(list->CurrentOffset(), s.offset);
      // The shown offset equals its target without any Update, so keys jump to the new place where
      // the wheel glides.
      EXPECT_EQ(list->CurrentOffsetTo(), s.offset);
      EXPECT_FALSE(GameCanvas::keyPressed[s.key]) << "the key is taken";
      EXPECT_TRUE(list->IsKeyboardMode());
    }
  }
}

TEST_F(ScrollableMenuItemsTest, SoftKeyClearsOnlyWhereNoneIsAllowedAndFireChoosesAtOnce) {
  for (const bool allowNone : {false, true}) {
    SCOPED_TRACE(allowNone ? "choosing none allowed" : "a row required");
    auto list = make(3, 120, allowNone);
    list->CurrentItemIndex(1);
    key(*list, CanvasKey::RIGHT_SOFT);
    EXPECT_EQ(list->CurrentItemIndex(), allowNone ? -1 : 1);
    chosen = 0;
    GameCanvas::keyPressed[CanvasKey::DESK_FIRE] = true;
    list->UpdateKey();
    EXPECT_TRUE(GameCanvas::keyPressed[CanvasKey::DESK_FIRE]) << "the owner clears the fire key";
    // The control left the fire key set, so it is cleared here; otherwise the next pass would
    // begin with it still pressed.
    GameCanvas::clearKeyPressed();
    // The clock is not advanced, so a choice queued with the tap's delay would not run here and
    // the count would stay 0.
    MainThreadDispatcher::update();
    EXPECT_EQ(chosen, 1) << "the next frame, without the tap's delay";
  }
  auto empty = make(0, 120);
  GameCanvas::keyPressed[CanvasKey::DESK_FIRE] = true;
  empty->UpdateKey();
  GameCanvas::clearKeyPressed();
  chosen = 0;
  // Waiting out the full delay rules out a late choice as well as one in the next frame.
  runChoices();
  EXPECT_EQ(chosen, 0) << "an empty list without choosing none";
}

TEST_F(ScrollableMenuItemsTest, ResetHighlightsTheFirstRowUnlessNoneIsAllowed) {
  for (const auto& [rows, allowNone, highlighted] :
       std::vector<std::tuple<int, bool, int>>{{3, false, 0}, {3, true, -1}, {0, false, -1}}) {
    auto list = make(rows, 60, allowNone);
    list->CurrentItemIndex(2);
    // The key switches keyboard mode on, so the check below proves that Reset switches it off.
    if (rows > 0) key(*list, CanvasKey::DESK_UP);
    list->Reset();
    EXPECT_EQ(list->CurrentItemIndex(), highlighted);
    EXPECT_EQ(list->CurrentOffset(), 0);
    EXPECT_EQ(list->CurrentOffsetTo(), 0);
    EXPECT_FALSE(list->IsKeyboardMode());
  }
}

// The list's input fixture joined with a frame whose pixels can be read back.
class ScrollableMenuItemsPaint : public ScrollableMenuItemsTest, public world::FrameCapture {};

TEST_F(ScrollableMenuItemsPaint, RowsAreWhiteTheHighlightedOneCreamOnTheTanBox) {
  openFrame(200, 200);
  // On a black frame, the white, cream and tan pixels can only come from Paint.
  renderer_->clear({0, 0, 0, 255});
  // The rows take 120 of the 150 pixels, leaving a strip of 30 where the box itself shows. The
  // offset is 0, so all three rows are visible.
  auto list = make(3, 150);
  list->CurrentItemIndex(1);
  std::vector<int> painted;
  // The callback gets canvas coordinates, not list ones: rows 0, 1 and 2 start at y = 20, 60 and
  // 100.
  list->PaintItemAction = [&](mGraphics&, int index, int x, int y, int w, int h) {
    painted.push_back(index);
    EXPECT_EQ(x, kX);
    EXPECT_EQ(y, kY + index * kRow);
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kRow);
  };
  list->Paint(g);
  EXPECT_EQ(painted, (std::vector<int>{2, 1, 0})) << "drawn from the last visible row up";
  EXPECT_TRUE(testsupport::near(px(kX + 50, kY + 20), 0xFFFFFF)) << "row 0";
  EXPECT_TRUE(testsupport::near(px(kX + 50, kY + kRow + 20), 0xFFF9BD)) << "the highlighted row";
  // y = 100 is where row 1 ends and row 2 begins.
  EXPECT_TRUE(testsupport::near(px(kX + 50, kY + 2 * kRow), 0x000000)) << "the line under row 1";
  EXPECT_TRUE(testsupport::near(px(kX + 50, kY + 3 * kRow + 15), 0xD3A46F)) << "the box below the rows";
  EXPECT_TRUE(testsupport::near(px(kX + 50, kY), 0x000000)) << "the top line of the first row";
}

}  // namespace
