// The zone character list under the pointer in touch mode: the header
// collapses it, a row focuses or teleports, the track drags and the arrows
// step the scroll.
#include <algorithm>
#include <cmath>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatTextField.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/foundation/Utils.h"
#include "mod/overlays/ListCharsInMap.h"
#include "platform/GameError.h"

namespace CLIENT_NS {
namespace {

// The pointer is taken: no press starts anything else.
void takePointer() {
  GameCanvas::isPointerJustDown = false;
  GameScr::gI().isPointerDowning = false;
}

void tapRow(const std::shared_ptr<Char>& c) {
  Char& me = *Char::myCharz();
  if (GameCanvas::isPointerClick) {
    me.mobFocus.reset();
    me.npcFocus.reset();
    me.itemFocus.reset();
    if (me.charFocus.lock() == c) {
      Utils::TeleportMyChar(c);
    } else {
      me.charFocus = c;
    }
  }
  me.currentMovePoint.reset();
}

}  // namespace

void ListCharsInMap::updateTouch() {
  if (!isEnabled || !GameCanvas::isTouch || ChatTextField::gI().isShow || GameCanvas::menu.showMenu) return;
  try {
    const int W = GameCanvas::w, L = distanceBetweenLines, M = MAX_CHAR, n = listSize();
    const int S = n > M ? SCROLL_BAR_WIDTH : 0;
    const Point collapse = getCollapseButton();
    if (GameCanvas::isPointerHoldIn(collapse.x, collapse.y, BUTTON_W, BUTTON_H) ||
        GameCanvas::isPointerHoldIn(W + S - x - offsetX - titleWidth, y - L, titleWidth, HEADER_H)) {
      takePointer();
      if (GameCanvas::isPointerClick) isCollapsed = !isCollapsed;
      GameCanvas::clearAllPointerEvent();
      return;
    }
    if (!isCollapsed) {
      for (int p = firstShown() - offset, k = 0; p < endShown(); ++p, ++k) {
        const std::shared_ptr<Char> c = listChars[static_cast<size_t>(p)];
        const int top = y + L * k;
        if (!GameCanvas::isPointerHoldIn(W - x - offsetX - maxLength - flagWidth(*c), top + 1, maxLength, L - 1)) {
          continue;
        }
        takePointer();
        tapRow(c);
        GameCanvas::clearAllPointerEvent();
        return;
      }
    }
    if (n <= M) return;
    const Point up = getButtonUp();
    const ScrollBar bar = getScrollBar();
    if (GameCanvas::isPointerMove && GameCanvas::isPointerDown &&
        GameCanvas::isPointerHoldIn(up.x, up.y, BUTTON_W, bar.trackHeight)) {
      // The pointer's own position: a touch moves no mouse.
      const float rowsDown = static_cast<float>(GameCanvas::py - up.y) /
                             (static_cast<float>(bar.trackHeight) / static_cast<float>(n));
      if (!std::isnan(rowsDown)) offset = std::clamp(n - static_cast<int>(std::nearbyint(rowsDown)), 0, n - M);
      return;
    }
    if (GameCanvas::isPointerHoldIn(up.x, up.y, BUTTON_W, BUTTON_H)) {
      takePointer();
      if (GameCanvas::isPointerClick && offset < n - M) ++offset;
      GameCanvas::clearAllPointerEvent();
      return;
    }
    const Point down = getButtonDown();
    if (GameCanvas::isPointerHoldIn(down.x, down.y, BUTTON_W, BUTTON_H)) {
      takePointer();
      if (GameCanvas::isPointerClick && offset > 0) --offset;
      GameCanvas::clearAllPointerEvent();
    }
  } catch (const GameError&) {
    // A character that went while the pointer was handled: the tap is lost.
  }
}

}  // namespace CLIENT_NS
