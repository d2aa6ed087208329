#pragma once
// Drives the canvas pointer state through its pointer entry points: a press,
// drags (a move of more than 9 units from the press ends the click), and a
// release.
#include "client/core/GameCanvas.h"
#include "client/core/mScreen.h"

namespace pointer {

using CLIENT_NS::GameCanvas;

inline void reset() {
  GameCanvas::isPointerDown = GameCanvas::isPointerClick = false;
  GameCanvas::isPointerJustRelease = GameCanvas::isPointerJustDown = GameCanvas::isPointerMove = false;
  GameCanvas::px = GameCanvas::py = GameCanvas::pxFirst = GameCanvas::pyFirst = 0;
  GameCanvas::pxLast = GameCanvas::pyLast = 0;
  GameCanvas::arrPos = {};
  GameCanvas::curPos = 0;
  CLIENT_NS::mScreen::keyTouch = -1;
}

inline void press(int x, int y) { GameCanvas::pointerPressed(x, y); }
inline void drag(int x, int y) { GameCanvas::pointerDragged(x, y); }
inline void release(int x, int y) { GameCanvas::pointerReleased(x, y); }

}  // namespace pointer
