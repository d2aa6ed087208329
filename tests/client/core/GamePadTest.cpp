#include <gtest/gtest.h>

#include <vector>

#include "client/core/GamePad.h"
#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/Res.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "tests/client/support/Pointer.h"

namespace {
using namespace CLIENT_NS;
using CK = CanvasKey;

class GamePadTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = {GameCanvas::w, GameCanvas::h, GameScr::isAnalog, Main::isPC};
    canvas(360, 320);
    GameScr::isAnalog = 1;
    Main::isPC = false;
    Res::init();
    reset();
  }
  void TearDown() override {
    canvas(saved_.w, saved_.h);
    GameScr::isAnalog = saved_.analog;
    Main::isPC = saved_.pc;
    reset();
  }
  static void reset() {
    pointer::reset();
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
    Char::myCharz()->statusMe = 5;
  }
  static void canvas(int w, int h) {
    GameCanvas::w = w;
    GameCanvas::h = h;
    GameCanvas::hw = w / 2;
    GameCanvas::hh = h / 2;
  }
  static std::vector<size_t> held() {
    std::vector<size_t> out;
    for (size_t i = 0; i < GameCanvas::keyHold.size(); ++i) {
      if (GameCanvas::keyHold[i]) out.push_back(i);
    }
    return out;
  }
  // A touch at (x, y) taken by the stick, then the thumb moved to (x + dx, y + dy).
  static void thumb(GamePad& pad, int x, int y, int dx, int dy) {
    pointer::press(x, y);
    pad.update();
    pointer::drag(x + dx, y + dy);
    GameCanvas::arrPos = {};  // no drag history: the move check passes
    pad.update();
  }
  struct Saved {
    int w, h, analog;
    bool pc;
  } saved_{};
};

TEST_F(GamePadTest, SizeClassAndAreaFollowTheCanvasWidth) {
  struct Case {
    int w;
    bool small, medium, large;
    int wZone, hZone, yRest;
  };
  // h 320: hh 160, so the area starts at y 80.
  const Case cases[] = {
      {299, true, false, false, 149, 240, 275},
      {300, false, true, false, 150, 240, 275},
      {380, false, true, false, 190, 240, 275},
      {381, false, false, true, 3 * (190 / 4) - 20, 320, 260},
  };
  for (const Case& c : cases) {
    canvas(c.w, 320);
    const GamePad pad;
    EXPECT_EQ(pad.isSmallGamePad, c.small) << c.w;
    EXPECT_EQ(pad.isMediumGamePad, c.medium) << c.w;
    EXPECT_EQ(pad.isLargeGamePad, c.large) << c.w;
    EXPECT_EQ(pad.xZone, 0);
    EXPECT_EQ(pad.yZone, 80);
    EXPECT_EQ(pad.wZone, c.wZone) << c.w;
    EXPECT_EQ(pad.hZone, c.hZone) << c.w;
    EXPECT_EQ(pad.R, 28);
    EXPECT_EQ(pad.xC, 45);
    EXPECT_EQ(pad.yC, c.yRest) << c.w;
  }
}

TEST_F(GamePadTest, ATouchInTheAreaPlacesTheStickAndSteersUp) {
  GamePad pad;  // medium: area x 0..180, y 80..240
  pointer::press(100, 220);
  pad.update();
  EXPECT_TRUE(pad.isGamePad);
  EXPECT_EQ(pad.xC, 100);
  EXPECT_EQ(pad.yC, 220);
  EXPECT_TRUE(pad.disableCheckDrag());

  // Three pixels: the dead zone.
  pointer::drag(103, 217);
  pad.update();
  EXPECT_TRUE(held().empty());

  // Thirty up: the up flag, the knob stopped at the rim.
  pointer::drag(100, 190);
  pad.update();
  EXPECT_EQ(pad.angle, 270);
  EXPECT_EQ(held(), std::vector<size_t>{CK::PAD_UP});
  EXPECT_TRUE(GameCanvas::keyPressed[CanvasKey::PAD_UP]);
  EXPECT_EQ(pad.xM, 100);
  EXPECT_EQ(pad.yM, 192);
  EXPECT_EQ(pad.yMLast, 192);

  // Back inside the dead zone: last tick's flags stay.
  pointer::drag(102, 218);
  pad.update();
  EXPECT_EQ(held(), std::vector<size_t>{CK::PAD_UP});

  // Inside the base the knob follows the thumb.
  pointer::drag(85, 220);
  GameCanvas::arrPos = {};  // the drag history would read as a fast diagonal
  pad.update();
  EXPECT_EQ(pad.xM, 85);
  EXPECT_EQ(pad.yM, 220);
  EXPECT_EQ(held(), std::vector<size_t>{CK::PAD_LEFT});

  // The release puts the stick back to rest and lets go of the keys.
  pointer::release(85, 220);
  pad.update();
  EXPECT_FALSE(pad.isGamePad);
  EXPECT_EQ(pad.xC, 45);
  EXPECT_EQ(pad.yC, 320 - 90);
  EXPECT_EQ(pad.xM, 45);
  EXPECT_TRUE(held().empty());
}

TEST_F(GamePadTest, DesktopLayoutUsesTheDesktopIndices) {
  Main::isPC = true;
  GamePad pad;
  thumb(pad, 100, 220, 0, -30);
  EXPECT_EQ(held(), std::vector<size_t>{CK::DESK_UP});
}

TEST_F(GamePadTest, AngleTable) {
  struct Case {
    int dx, dy, angle;
    std::vector<size_t> keys;  // the phone indices, in index order
  };
  constexpr size_t up = CK::PAD_UP, down = CK::PAD_DOWN, left = CK::PAD_LEFT, right = CK::PAD_RIGHT;
  const Case cases[] = {
      {30, 0, 0, {right}},   {26, 15, 30, {}},           {20, 20, 45, {right}},  {15, 26, 60, {right}},
      {0, 30, 90, {down}},   {-20, 20, 135, {left}},     {-30, 0, 180, {left}},  {-20, -20, 225, {up, left}},
      {0, -30, 270, {up}},   {20, -20, 315, {up, right}}, {30, -5, 350, {right}},
  };
  for (const Case& c : cases) {
    reset();
    ASSERT_EQ(Res::angle(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;
    GamePad pad;
    thumb(pad, 100, 200, c.dx, c.dy);
    EXPECT_EQ(pad.angle, c.angle);
    EXPECT_EQ(held(), c.keys) << "angle " << c.angle;
  }
}

TEST_F(GamePadTest, ATouchOutsideTheAreaOrWithTheStickOffDoesNothing) {
  GamePad pad;
  GameCanvas::keyHold[CanvasKey::PAD_RIGHT] = true;
  pointer::press(200, 220);  // right of the area
  pad.update();
  pointer::drag(200, 180);
  pad.update();
  EXPECT_FALSE(pad.isGamePad);
  EXPECT_EQ(held(), std::vector<size_t>{CK::PAD_RIGHT}) << "flags stay as they were";

  reset();
  GameScr::isAnalog = 0;
  GamePad off;
  thumb(off, 100, 220, 0, -30);
  EXPECT_FALSE(off.isGamePad);
  EXPECT_TRUE(held().empty());
  EXPECT_FALSE(off.disableCheckDrag());
  EXPECT_FALSE(off.disableClickMove());
  EXPECT_FALSE(off.checkPointerMove(2));
}

TEST_F(GamePadTest, FastDiagonalDragStepsSetNoDirection) {
  GamePad pad;
  pointer::press(100, 220);
  pad.update();
  // Ring slots 0..2 hold steps of 3 pixels on both axes.
  pointer::drag(140, 250);
  GameCanvas::arrPos = {Position{106, 226}, Position{103, 223}, Position{100, 220}, std::nullopt};
  EXPECT_FALSE(pad.checkPointerMove(2));
  pad.update();
  EXPECT_TRUE(held().empty());

  // Small steps, straight steps, an empty slot or a jump all pass.
  GameCanvas::arrPos = {Position{102, 222}, Position{101, 221}, Position{100, 220}, std::nullopt};
  EXPECT_TRUE(pad.checkPointerMove(2));
  GameCanvas::arrPos = {Position{130, 220}, Position{115, 220}, Position{100, 220}, std::nullopt};
  EXPECT_TRUE(pad.checkPointerMove(2));
  GameCanvas::arrPos = {Position{106, 226}, std::nullopt, Position{100, 220}, std::nullopt};
  EXPECT_TRUE(pad.checkPointerMove(2));
  GameCanvas::arrPos = {Position{106, 226}, Position{103, 223}, Position{100, 220}, std::nullopt};
  Char::myCharz()->statusMe = Char::A_JUMP;
  EXPECT_TRUE(pad.checkPointerMove(2));
}

TEST_F(GamePadTest, TapsOnTheAreaOrTheRightEdgeDoNotWalk) {
  const GamePad pad;  // area x 0..180, y 80..240 on 360 x 320
  struct Case {
    int x, y;
    bool disabled;
  };
  for (const Case c : {Case{0, 80, true}, Case{180, 240, true}, Case{181, 200, false}, Case{100, 79, false},
                       Case{310, 10, true}, Case{309, 10, false}}) {
    GameCanvas::px = c.x;
    GameCanvas::py = c.y;
    EXPECT_EQ(pad.disableClickMove(), c.disabled) << c.x << "," << c.y;
  }
}

}  // namespace
