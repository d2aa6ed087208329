/*
 * Turns a thumb drag into the canvas's direction key flags and draws the stick. Each update takes
 * the pointer from GameCanvas, places the base and the knob, turns the offset into an angle and
 * the angle into key presses. The base jumps to where the touch began and stays there until the
 * release. Nothing here acts while GameScr::isAnalog is 0, the value Main sets in PC mode.
 */
#include "client/core/GamePad.h"

#include <cstdlib>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/look/TouchConfig.h"

namespace CLIENT_NS {
namespace {

// One bit per direction, so an up diagonal can carry two: 225 degrees gives kUp | kLeft.
enum Dir { kRight = 1, kDown = 2, kLeft = 4, kUp = 8 };

// The directions an angle sets; the down diagonals walk sideways.
int directionsOf(int angle) {
  // The sectors are uneven: 30 degrees presses nothing, 55 still walks right, and 90 is down.
  if (angle < 0 || angle > 360) return 0;
  if (angle <= 20) return kRight;
  if (angle <= 40) return 0;
  if (angle <= 69) return kRight;
  if (angle <= 110) return kDown;
  if (angle <= 200) return kLeft;
  if (angle <= 249) return kUp | kLeft;
  if (angle <= 290) return kUp;
  if (angle <= 339) return kUp | kRight;
  return kRight;
}

}  // namespace

GamePad::GamePad() {
  const int w = GameCanvas::w;
  const int h = GameCanvas::h;
  isSmallGamePad = w <= 299;
  isMediumGamePad = w >= 300 && w <= 380;
  isLargeGamePad = w > 380;
  xZone = 0;
  yZone = GameCanvas::hh / 2;
  if (isLargeGamePad) {
    // With w = 400, hw is 200 and the right edge lies at 3 * 50 - 20 = 130.
    wZone = 3 * (GameCanvas::hw / 4) - 20;
    hZone = h;
  } else {
    wZone = GameCanvas::hw;
    hZone = h - 80;
  }
  xC = xM = 45;
  yC = yM = isLargeGamePad ? h - 60 : h - 45;
}

void GamePad::update() {
  if (GameScr::isAnalog == 0) return;
  if (!GameCanvas::isPointerDown || GameCanvas::isPointerJustRelease) {
    xC = xM = 45;
    yC = yM = isLargeGamePad ? GameCanvas::h - 45 : GameCanvas::h - 90;
    isGamePad = false;
    resetHold();
    return;
  }
  xTemp = GameCanvas::pxFirst;
  yTemp = GameCanvas::pyFirst;
  // The start of the touch decides, not its present place, so a drag may leave the area and keep
  // the stick.
  if (xTemp < xZone || xTemp > wZone || yTemp < yZone || yTemp > hZone) return;
  if (!isGamePad) {
    xC = xM = GameCanvas::pxFirst;
    yC = yM = GameCanvas::pyFirst;
  }
  isGamePad = true;
  const int px = GameCanvas::px;
  const int py = GameCanvas::py;
  deltaX = px - xC;
  deltaY = py - yC;
  delta = deltaX * deltaX + deltaY * deltaY;
  d = static_cast<int>(Res::sqrt(delta));
  // Within 4 pixels on both axes the method leaves the knob, the angle and the key flags as they
  // were.
  if (std::abs(deltaX) <= 4 && std::abs(deltaY) <= 4) return;
  angle = Res::angle(deltaX, deltaY);

  if (GameCanvas::isPointerHoldIn(xC - R, yC - R, 2 * R, 2 * R)) {
    xM = px;
    yM = py;
  } else if (d != 0) {
    // Pulls the knob back to the base's radius. An offset of (60, 80) has d = 100 and becomes (16,
    // 22) with R = 28; dividing first would give 0.
    xM = xC + deltaX * R / d;
    yM = yC + deltaY * R / d;
    if (Res::inRect(xC - R, yC - R, 2 * R, 2 * R, xM, yM)) {
      xMLast = xM;
      yMLast = yM;
    } else {
      xM = xMLast;
      yM = yMLast;
    }
  } else {
    xM = xMLast;
    yM = yMLast;
  }

  resetHold();
  if (!checkPointerMove(2)) {
    resetHold();
    return;
  }
  const int dirs = directionsOf(angle);
  if (dirs & kRight) CanvasKey::press(CanvasKey::right());
  if (dirs & kDown) CanvasKey::press(CanvasKey::down());
  if (dirs & kLeft) CanvasKey::press(CanvasKey::left());
  if (dirs & kUp) CanvasKey::press(CanvasKey::up());
}

bool GamePad::checkPointerMove(int distance) {
  if (GameScr::isAnalog == 0) return false;
  if (Char::myCharz()->statusMe == Char::A_JUMP) return true;
  const auto& ring = GameCanvas::arrPos;
  if (!ring[0] || !ring[1] || !ring[2]) return true;
  const auto movedFar = [distance](const Position& a, const Position& b) {
    return std::abs(a.x - b.x) > distance && std::abs(a.y - b.y) > distance;
  };
  // Both axes must exceed the distance: with 2, a step of (10, 1) does not count as far.
  if (movedFar(*ring[2], *ring[1])) return false;
  if (movedFar(*ring[1], *ring[0])) return false;
  return true;
}

void GamePad::resetHold() { GameCanvas::clearKeyHold(); }

bool GamePad::disableCheckDrag() const { return GameScr::isAnalog != 0 && isGamePad; }

bool GamePad::disableClickMove() const {
  if (GameScr::isAnalog == 0) return false;
  const int px = GameCanvas::px;
  const int py = GameCanvas::py;
  return (xZone <= px && px <= wZone && yZone <= py && py <= hZone) || px >= GameCanvas::w - 50;
}

void GamePad::paint(mGraphics& g) {
  if (GameScr::isAnalog == 0) return;
  if (!GameScr::imgAnalog1) GameScr::imgAnalog1 = GameCanvas::loadImage("/mainImage/myTexture2danalog1.png");
  if (!GameScr::imgAnalog2) GameScr::imgAnalog2 = GameCanvas::loadImage("/mainImage/myTexture2danalog2.png");
  TouchConfig& layout = TouchConfig::gI();
  const float scale = layout.btnPad.scale;
  const int anchor = mGraphics::HCENTER | mGraphics::VCENTER;
  // The scale changes the drawing only; update keeps working with R.
  layout.DrawScaled(g, GameScr::imgAnalog1, xC, yC, scale, anchor);
  layout.DrawScaled(g, GameScr::imgAnalog2, xM, yM, scale, anchor);
}

}  // namespace CLIENT_NS
