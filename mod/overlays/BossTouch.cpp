// The boss panel's pointer and wheel input: collapsing, the stop button, the
// arrows with their repeat, the scroll track, dragging the list and a tap on
// a row that starts a hunt.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mSystem.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/foundation/Strings.h"
#include "mod/overlays/Boss.h"

namespace CLIENT_NS {

// The panel's parts on this update's geometry.
struct Boss::Hit {
  // While this is false, cancel is ignored: the press test and the release test both ask the flag
  // first.
  bool hasCancel = false;
  Point cancel, collapse;
  int titleBoxX = 0, titleBoxY = 0, titleBoxW = 0;
  PanelGeometry panel;
};

namespace {

// Distance a list press must move before it drags: PC and phone, for a
// list that scrolls and one that cannot.
constexpr int kDragPcScroll = 4, kDragPhoneScroll = 8, kDragPcFixed = 6, kDragPhoneFixed = 14;
// Grown areas of the press (first) and of the release (second).
constexpr int kCancelPress = 2, kCancelRelease = 3;
// The release area is one pixel wider than the press area on every side, so a finger that slides
// slightly off the button while lifting still counts.
constexpr int kCollapsePress = 3, kCollapseRelease = 4;
constexpr int kTitlePress = 2, kTitleRelease = 3;

// Grows the rectangle by k on all four sides, hence the 2 * k in width and height. With rx 100, rw
// 20 and k 3, x from 97 to 122 is inside.
bool inGrown(int px, int py, int rx, int ry, int rw, int rh, int k) {
  return Boss::IsPointInRect(px, py, rx - k, ry - k, rw + 2 * k, rh + 2 * k);
}

int64_t now() { return mSystem::currentTimeMillis(); }

int roundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

bool panelUnavailable() {
  return !Boss::isEnabled || !GameCanvas::isTouch || ChatTextField::gI().isShow || GameCanvas::menu.showMenu ||
         (GameCanvas::panel && GameCanvas::panel->isShow) || (GameCanvas::panel2 && GameCanvas::panel2->isShow) ||
         GameCanvas::currentDialog || ChatPopup::currChatPopup || ChatPopup::serverChatPopUp ||
         GameScr::gI().isOpenUI();
}

}  // namespace

// The right and bottom edges are excluded, so neighbouring rows never share a pixel and a
// rectangle without width or height contains nothing.
bool Boss::IsPointInRect(int px, int py, int rx, int ry, int rw, int rh) {
  return px >= rx && px < rx + rw && py >= ry && py < ry + rh;
}

// The touchStart fields keep their old values. They are read only during a list press, which sets
// them anew.
void Boss::ResetTouchGesture() {
  activeTouchTarget = TouchTarget::None;
  isDraggingList = false;
  pressedRowIndex = -1;
  lastScrollRepeatTime = 0;
}

// offset counts rows back from the end of the list: 0 shows the newest indexes and a positive step
// moves the view towards index 0. maxOffset must not be negative, because std::clamp needs its
// lower bound to be no greater than its upper one.
void Boss::scrollBy(int rows, int maxOffset) { offset = std::clamp(offset + rows, 0, maxOffset); }

// Takes the touch away from the game: without this the character could keep a move target while
// the player is using the panel.
void Boss::takePointer() {
  GameScr::gI().isPointerDowning = false;
  Char::myCharz()->currentMovePoint.reset();
}

// The order of the tests decides where areas overlap: the stop button wins over the header, and
// the scroll column over the list. A collapsed panel answers only for the first two.
Boss::TouchTarget Boss::IdentifyTouchTarget(int px, int py, int visibleCap, int maxOffset, const Hit& hit) {
  if (hit.hasCancel && inGrown(px, py, hit.cancel.x, hit.cancel.y, cancelButtonW, titleHeight, kCancelPress)) {
    return TouchTarget::Cancel;
  }
  if (inGrown(px, py, hit.collapse.x, hit.collapse.y, collapseButtonW, collapseButtonH, kCollapsePress) ||
      inGrown(px, py, hit.titleBoxX, hit.titleBoxY, hit.titleBoxW, titleHeight, kTitlePress)) {
    return TouchTarget::Header;
  }
  if (isCollapsed) return TouchTarget::None;
  // A list that fits has no arrows or track, so presses there fall through to the list body test.
  if (maxOffset > 0) {
    const Point u = getButtonUp();
    const Point d = getButtonDown(visibleCap);
    const ScrollBar bar = getScrollBar(visibleCap);
    const int w = bar.barWidth, a = scrollArrowHeight;
    const bool inColumn = px >= u.x - 4 && px < u.x + w + 2;
    // The up arrow reaches 2 pixels above its picture and ends exactly where the track begins,
    // leaving no dead gap between them.
    if (inColumn && py >= u.y - 2 && py < u.y + a) return TouchTarget::ScrollUp;
    if (px >= d.x - 4 && px < d.x + w + 2 && py >= d.y && py < d.y + a + 3) return TouchTarget::ScrollDown;
    if (inColumn && py >= u.y + a && py < u.y + a + bar.trackHeight) return TouchTarget::ScrollTrack;
  }
  const PanelGeometry& p = hit.panel;
  if (IsPointInRect(px, py, p.boxX, p.boxY, p.boxW, p.boxH)) return TouchTarget::ListBody;
  return TouchTarget::None;
}

// Judges a finished tap by its release point. The arrow cases are reached only when press and
// release arrive in one update; a held arrow has already scrolled at its press, and UpdateTouch
// does not call this for it.
void Boss::ExecuteTap(TouchTarget target, int initialRow, int releasePx, int releasePy, int maxOffset,
                      const Hit& hit) {
  switch (target) {
    case TouchTarget::Cancel:
      // hit is rebuilt on each update, so the button may have gone since the press and has to be
      // asked for again.
      if (hit.hasCancel &&
          inGrown(releasePx, releasePy, hit.cancel.x, hit.cancel.y, cancelButtonW, titleHeight, kCancelRelease)) {
        ResetAutoBossState(true);
        info(Strings::bossHuntStopped);
      }
      break;
    case TouchTarget::Header:
      // Title and collapse button act as one control: pressing one and releasing on the other
      // still toggles.
      if (inGrown(releasePx, releasePy, hit.collapse.x, hit.collapse.y, collapseButtonW, collapseButtonH,
                  kCollapseRelease) ||
          inGrown(releasePx, releasePy, hit.titleBoxX, hit.titleBoxY, hit.titleBoxW, titleHeight, kTitleRelease)) {
        isCollapsed = !isCollapsed;
      }
      break;
    case TouchTarget::ScrollUp:
      if (maxOffset > 0) scrollBy(1, maxOffset);
      break;
    case TouchTarget::ScrollDown:
      if (maxOffset > 0) scrollBy(-1, maxOffset);
      break;
    case TouchTarget::ListBody: {
      if (isCollapsed) break;
      const int row = HitTestBossRow(releasePx, releasePy);
      // A press that began off the rows carries -1 and can match no row. Sliding to another row
      // before lifting starts nothing.
      if (row >= 0 && row == initialRow && row < static_cast<int>(listBosses.size())) {
        HandleBossRowClick(listBosses[static_cast<size_t>(row)]);
      }
      break;
    }
    case TouchTarget::ScrollTrack:
    case TouchTarget::None:
      break;
  }
}

int Boss::HitTestBossRow(int px, int py) {
  const int n = static_cast<int>(listBosses.size());
  if (n == 0) return -1;
  const int cap = GetVisibleBossCapacity();
  const PanelGeometry p = GetPanelGeometry(cap);
  if (px < p.contentX || px >= p.contentX + p.contentWidth) return -1;
  const int first = GetStartIndex(cap) - offset;
  for (int i = first, k = 0; i < n - offset; ++i, ++k) {
    const int top = p.listStartY + distanceBetweenLines * k;
    if (py >= top && py < top + distanceBetweenLines) return i;
  }
  return -1;
}

// Places the thumb's centre under the pointer. With a track of 100, a thumb of 20 and 8 hidden
// rows, a pointer 50 below the track's top gives (50 - 10) / 80 = 0.5 and so offset 4.
void Boss::UpdateScrollFromPointerY(int pointerY, int visibleCap) {
  const Point u = getButtonUp();
  const ScrollBar bar = getScrollBar(visibleCap);
  const int span = bar.trackHeight - bar.thumbHeight;
  // A thumb that fills the track leaves a span of 0 or less; dividing by 1 instead avoids a
  // division by zero.
  const float f = (static_cast<float>(pointerY - u.y - scrollArrowHeight) - static_cast<float>(bar.thumbHeight) * 0.5f) /
                  static_cast<float>(span < 2 ? 1 : span);
  const int most = std::max(static_cast<int>(listBosses.size()) - visibleCap, 0);
  // The scale is reversed because the top of the track stands for the largest offset. Above the
  // track the result is most, below it 0.
  const float v = f < 0 ? static_cast<float>(most) : (1 - std::min(f, 1.0f)) * static_cast<float>(most);
  offset = std::clamp(roundHalfEven(v), 0, most);
}

// Runs one gesture across updates: a press picks activeTouchTarget, holding feeds that target, and
// the release acts and resets. True means that the panel used the pointer in this update.
bool Boss::UpdateTouch() {
  // Dropping the gesture here keeps a press begun before a dialog opened from going on after it
  // closes.
  if (panelUnavailable()) {
    ResetTouchGesture();
    return false;
  }
  EnsureLayoutMetrics();
  ClampOffset();
  const int cap = GetVisibleBossCapacity();
  Hit hit;
  hit.panel = GetPanelGeometry(cap);
  hit.titleBoxW = GetTitleBoxWidth();
  hit.titleBoxX = hit.panel.panelRight - hit.titleBoxW;
  hit.titleBoxY = panelTop();
  hit.collapse = getCollapseButton();
  hit.cancel = getCancelButton();
  hit.hasCancel = hasCancel();
  const int maxOffset = std::max(static_cast<int>(listBosses.size()) - cap, 0);
  const int px = GameCanvas::px, py = GameCanvas::py;

  if (activeTouchTarget == TouchTarget::None) {
    // A first position of 0, 0 is read as not set, and the current position stands in for it.
    const bool known = GameCanvas::pxFirst != 0 || GameCanvas::pyFirst != 0;
    const int sx = known ? GameCanvas::pxFirst : px, sy = known ? GameCanvas::pyFirst : py;
    // Press and release both came since the last update, so the pointer is already up. The whole
    // tap is handled here, as the press branch below would ignore it.
    if (!GameCanvas::isPointerDown && GameCanvas::isPointerJustRelease && GameCanvas::isPointerClick) {
      const TouchTarget target = IdentifyTouchTarget(sx, sy, cap, maxOffset, hit);
      if (target == TouchTarget::None) return false;
      const int row = target == TouchTarget::ListBody ? HitTestBossRow(sx, sy) : -1;
      if (target == TouchTarget::ScrollTrack) {
        if (maxOffset > 0) UpdateScrollFromPointerY(py, cap);
      } else {
        ExecuteTap(target, row, px, py, maxOffset, hit);
      }
      GameCanvas::clearAllPointerEvent();
      takePointer();
      return true;
    }
    // A pointer that is merely held, with neither flag set, does not start a gesture when it
    // slides onto the panel.
    if (!GameCanvas::isPointerDown || !(GameCanvas::isPointerJustDown || GameCanvas::isPointerClick)) return false;
    activeTouchTarget = IdentifyTouchTarget(sx, sy, cap, maxOffset, hit);
    switch (activeTouchTarget) {
      case TouchTarget::None:
        return false;
      case TouchTarget::ScrollUp:
      case TouchTarget::ScrollDown:
        if (maxOffset > 0) {
          scrollBy(activeTouchTarget == TouchTarget::ScrollUp ? 1 : -1, maxOffset);
          // The stamp lies in the future, so the first repeat waits for both intervals together:
          // with 300 and 100 ms it would come 400 ms after the press.
          lastScrollRepeatTime = now() + SCROLL_FIRST_REPEAT_MS;
        }
        break;
      case TouchTarget::ScrollTrack:
        if (maxOffset > 0) UpdateScrollFromPointerY(py, cap);
        break;
      case TouchTarget::ListBody:
        isDraggingList = false;
        // The drag is measured from this saved offset and the press point, not from the previous
        // update, so rounding errors do not add up.
        touchStartOffset = offset;
        touchStartX = sx;
        touchStartY = sy;
        pressedRowIndex = HitTestBossRow(sx, sy);
        break;
      case TouchTarget::Header:
      case TouchTarget::Cancel:
        break;
    }
    GameCanvas::isPointerJustDown = false;
    takePointer();
    return true;
  }

  if (GameCanvas::isPointerDown && !GameCanvas::isPointerJustRelease) {
    // The target is not looked up again while held: the track and the arrows keep working after
    // the finger slides off them.
    switch (activeTouchTarget) {
      case TouchTarget::ScrollTrack:
        if (maxOffset > 0) UpdateScrollFromPointerY(py, cap);
        break;
      case TouchTarget::ScrollUp:
      case TouchTarget::ScrollDown:
        if (maxOffset > 0 && now() - lastScrollRepeatTime >= SCROLL_REPEAT_MS) {
          scrollBy(activeTouchTarget == TouchTarget::ScrollUp ? 1 : -1, maxOffset);
          lastScrollRepeatTime = now();
        }
        break;
      case TouchTarget::ListBody: {
        const int dy = py - touchStartY;
        if (!isDraggingList) {
          const int dx = px - touchStartX;
          const int threshold = maxOffset > 0 ? (Main::isPC ? kDragPcScroll : kDragPhoneScroll)
                                              : (Main::isPC ? kDragPcFixed : kDragPhoneFixed);
          // Movement on either axis ends the chance of a tap, even on a list that cannot scroll.
          if (std::abs(dx) >= threshold || std::abs(dy) >= threshold) isDraggingList = true;
        }
        if (isDraggingList && maxOffset > 0) {
          const float rows = static_cast<float>(dy) / static_cast<float>(distanceBetweenLines);
          offset = std::clamp(touchStartOffset + roundHalfEven(rows), 0, maxOffset);
        }
        break;
      }
      case TouchTarget::Header:
      case TouchTarget::Cancel:
      case TouchTarget::None:
        break;
    }
    GameCanvas::isPointerJustDown = false;
    GameScr::gI().isPointerDowning = false;
    return true;
  }

  // Copied first because ResetTouchGesture clears these fields and the tap below still needs them.
  const TouchTarget target = activeTouchTarget;
  const bool dragged = isDraggingList;
  const int pressedRow = pressedRowIndex;
  const bool released = GameCanvas::isPointerJustRelease;
  ResetTouchGesture();
  const bool scrollPart =
      target == TouchTarget::ScrollUp || target == TouchTarget::ScrollDown || target == TouchTarget::ScrollTrack;
  // Without a release event the gesture ends with no action. Scroll parts have already acted while
  // pressed.
  if (!scrollPart && !dragged && released) ExecuteTap(target, pressedRow, px, py, maxOffset, hit);
  GameCanvas::clearAllPointerEvent();
  GameScr::gI().isPointerDowning = false;
  return true;
}

void Boss::UpdateMouseWheel() {
  const int n = static_cast<int>(listBosses.size());
  if (!isEnabled || isCollapsed) return;
  const int cap = GetVisibleBossCapacity();
  if (n <= cap || GameCanvas::pXYScrollMouse == 0) return;
  const PanelGeometry p = GetPanelGeometry(cap);
  if (!GameCanvas::isMouseFocus(p.contentX, p.listStartY, p.contentWidth, cap * distanceBetweenLines)) return;
  // The wheel value is cleared only when a row was actually scrolled; at either end of the list it
  // stays as it was.
  if (GameCanvas::pXYScrollMouse > 0 && offset < n - cap) {
    ++offset;
    GameCanvas::pXYScrollMouse = 0;
  } else if (GameCanvas::pXYScrollMouse < 0 && offset >= 1) {
    --offset;
    GameCanvas::pXYScrollMouse = 0;
  }
}

}  // namespace CLIENT_NS
