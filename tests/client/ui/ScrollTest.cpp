#include <gtest/gtest.h>

#include <vector>

#include "client/ui/Scroll.h"
#include "tests/client/support/Pointer.h"

namespace {
using namespace CLIENT_NS;

class ScrollTest : public testing::Test {
 protected:
  void SetUp() override { pointer::reset(); }
  void TearDown() override { pointer::reset(); }
  // A list at (0, 20), 100 wide and 40 high, with rows of 12.
  static Scroll list(int rows) {
    Scroll s;
    s.setStyle(rows, 12, 0, 20, 100, 40, true, 1);
    return s;
  }
  // One tick as the owners run it.
  static ScrollResult tick(Scroll& s) {
    const ScrollResult r = s.updateKey();
    s.updatecm();
    return r;
  }
};

TEST_F(ScrollTest, LimitsFollowTheRowsAndKeepTheOffset) {
  Scroll s = list(5);
  EXPECT_EQ(s.cmyLim, 20);
  s.cmy = 7;
  s.setStyle(3, 12, 0, 20, 100, 40, true, 1);
  EXPECT_EQ(s.cmyLim, 0);
  EXPECT_EQ(s.cmy, 7);
  // Entries per line round the line count up.
  s.setStyle(5, 12, 0, 20, 100, 12, true, 2);
  EXPECT_EQ(s.cmyLim, 24);

  Scroll tall = list(20);
  tall.moveTo(100);
  EXPECT_EQ(tall.cmtoY, 86);
  Scroll shortList = list(5);
  shortList.moveTo(100);
  EXPECT_EQ(shortList.cmtoY, 20);
}

TEST_F(ScrollTest, EasesAQuarterOfTheGapWithoutOvershooting) {
  Scroll s = list(20);
  s.cmtoY = 16;
  std::vector<int> path;
  for (int i = 0; i < 20 && s.cmy != 16; ++i) {
    s.updatecm();
    path.push_back(s.cmy);
    ASSERT_LE(s.cmy, 16);
  }
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ((std::vector<int>{path[0], path[1], path[2]}), (std::vector<int>{4, 7, 9}));
  EXPECT_EQ(s.cmy, 16);
}

TEST_F(ScrollTest, AFlickCoastsEightyOnePixelsOverTwentyTwoTicks) {
  Scroll s = list(100);
  s.cmRun = 1000;
  std::vector<int> steps;
  while (s.cmRun != 0) {
    const int before = s.cmtoY;
    s.updatecm();
    steps.push_back(s.cmtoY - before);
    EXPECT_EQ(s.cmy, s.cmtoY);  // inside the range the list moves with the coast
  }
  EXPECT_EQ(steps, (std::vector<int>{10, 9, 8, 7, 6, 5, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}));

  // An end of the list stops it first.
  Scroll shortList = list(5);
  shortList.cmRun = 1000;
  for (int i = 0; i < 30; ++i) shortList.updatecm();
  EXPECT_EQ(shortList.cmtoY, 20);
  EXPECT_EQ(shortList.cmy, 20);
}

TEST_F(ScrollTest, ATapSelectsTheRowUnderItUpToNineteenPixelsOfWobble) {
  struct Case {
    int wobble;
    bool tap;
  };
  for (const Case c : {Case{0, true}, Case{19, true}, Case{20, false}}) {
    pointer::reset();
    Scroll s = list(20);
    pointer::press(50, 30);  // row 0 at offset 0
    tick(s);
    pointer::drag(50, 30 + c.wobble);
    tick(s);
    pointer::release(50, 30 + c.wobble);
    const ScrollResult r = tick(s);
    EXPECT_EQ(r.isFinish, c.tap) << "wobble " << c.wobble;
    EXPECT_FALSE(r.isDowning);
    EXPECT_FALSE(GameCanvas::isPointerJustRelease) << "the owner does not see the release";
    // The list followed the finger, so the row under it is still row 0.
    if (c.tap) {
      EXPECT_EQ(r.selected, 0);
    }
  }
}

TEST_F(ScrollTest, TapsPickTheRowAtTheCurrentOffset) {
  Scroll s = list(20);
  s.cmy = s.cmtoY = 30;
  pointer::press(50, 50);
  tick(s);
  pointer::release(50, 50);
  const ScrollResult r = tick(s);
  EXPECT_TRUE(r.isFinish);
  EXPECT_EQ(r.selected, (30 - 20 + 50) / 12);
  EXPECT_EQ(s.pointerDownFirstX, -1000);
}

TEST_F(ScrollTest, APressThatStopsACoastNeverSelects) {
  Scroll s = list(100);
  s.cmRun = 1000;
  tick(s);
  pointer::press(50, 30);
  tick(s);
  EXPECT_EQ(s.cmRun, 0);
  EXPECT_TRUE(s.isDownWhenRunning);
  for (int i = 0; i < 8; ++i) tick(s);  // held still long enough for a long press
  EXPECT_EQ(s.selectedItem, -1);
  pointer::release(50, 30);
  const ScrollResult r = tick(s);
  EXPECT_FALSE(r.isFinish);
  EXPECT_EQ(r.selected, -1);
  EXPECT_EQ(s.cmRun, 0);
}

TEST_F(ScrollTest, ALongPressSelectsAfterSixTicksAndMovingClearsIt) {
  Scroll s = list(20);
  pointer::press(50, 45);
  tick(s);
  for (int i = 0; i < 5; ++i) {
    tick(s);
    EXPECT_EQ(s.selectedItem, -1) << "tick " << i;
  }
  tick(s);
  EXPECT_EQ(s.selectedItem, (0 - 20 + 45) / 12);
  // Released in place: a long press.
  {
    Scroll held = s;
    pointer::release(50, 45);
    const ScrollResult r = tick(held);
    EXPECT_TRUE(r.isFinish);
    EXPECT_EQ(r.selected, 2);
  }
  // Moving after the selection clears it, and the release is then a drag end.
  pointer::press(50, 45);
  pointer::drag(50, 60);
  tick(s);
  EXPECT_EQ(s.selectedItem, -1);
  pointer::release(50, 60);
  EXPECT_FALSE(tick(s).isFinish);
}

TEST_F(ScrollTest, DraggingPastTheTopResistsAndGlidesBack) {
  Scroll s = list(5);  // cmyLim 20
  pointer::press(50, 30);
  tick(s);
  pointer::drag(50, 40);
  tick(s);
  EXPECT_EQ(s.cmy, -10);  // the first step starts inside the range
  pointer::drag(50, 50);
  tick(s);
  EXPECT_EQ(s.cmy, -15);  // outside it the list moves at half speed
  EXPECT_EQ(s.cmtoY, 0);
  pointer::release(50, 50);
  tick(s);
  EXPECT_EQ(s.cmtoY, 0);
  EXPECT_EQ(s.cmRun, 0);
  for (int i = 0; i < 30; ++i) s.updatecm();
  EXPECT_EQ(s.cmy, 0);
}

TEST_F(ScrollTest, AFlickIsMeasuredAgainstTheOldestSample) {
  struct Case {
    std::vector<int> drags;  // pointer y on each tick after the press at 40
    int cmRun;               // after the release tick, which coasts once
  };
  const Case cases[] = {
      {{30, 20, 10}, 900},     // quick upward flick: scrolls down
      {{50, 60, 70}, -900},    // quick downward flick
      {{65, 65, 65}, 0},       // a slow drag that came to rest
  };
  for (const Case& c : cases) {
    pointer::reset();
    Scroll s = list(100);
    s.cmy = s.cmtoY = 500;
    pointer::press(50, 40);
    tick(s);
    for (int y : c.drags) {
      pointer::drag(50, y);
      tick(s);
    }
    pointer::release(50, c.drags.back());
    const ScrollResult r = tick(s);
    EXPECT_FALSE(r.isFinish);
    EXPECT_EQ(s.cmRun, c.cmRun) << "last y " << c.drags.back();
  }
}

TEST_F(ScrollTest, APressOutsideTheListIsIgnoredAndClearKeepsThePressState) {
  Scroll s = list(20);
  pointer::press(150, 30);
  const ScrollResult r = tick(s);
  EXPECT_FALSE(r.isDowning);
  EXPECT_FALSE(s.pointerIsDowning);

  s.cmy = s.cmtoY = 40;
  s.selectedItem = 3;
  s.clear();
  EXPECT_EQ(s.cmy, 0);
  EXPECT_EQ(s.cmyLim, 0);
  EXPECT_EQ(s.height, 0);
  EXPECT_EQ(s.yPos, 20);
  EXPECT_EQ(s.ITEM_SIZE, 12);
  EXPECT_EQ(s.selectedItem, 3);
}

}  // namespace
