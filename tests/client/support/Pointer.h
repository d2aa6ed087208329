#pragma once
// Drives the canvas pointer state the way its pointer entry points do: a
// press, drags (a move of more than 9 units from the press ends the click),
// and a release.
#include <cstdlib>

#include "client/core/GameCanvas.h"
#include "client/core/mScreen.h"

namespace pointer {

using CLIENT_NS::GameCanvas;

inline void reset() {
  GameCanvas::isPointerDown = GameCanvas::isPointerClick = false;
  GameCanvas::isPointerJustRelease = GameCanvas::isPointerJustDown = false;
  GameCanvas::px = GameCanvas::py = GameCanvas::pxFirst = GameCanvas::pyFirst = 0;
  GameCanvas::arrPos = {};
  GameCanvas::curPos = 0;
  CLIENT_NS::mScreen::keyTouch = -1;
}

inline void press(int x, int y) {
  GameCanvas::isPointerJustDown = true;
  GameCanvas::isPointerDown = true;
  GameCanvas::isPointerClick = true;
  GameCanvas::isPointerJustRelease = false;
  GameCanvas::px = GameCanvas::pxFirst = x;
  GameCanvas::py = GameCanvas::pyFirst = y;
}

inline void drag(int x, int y) {
  if (std::abs(x - GameCanvas::pxFirst) > 9 || std::abs(y - GameCanvas::pyFirst) > 9) {
    GameCanvas::isPointerDown = true;
    GameCanvas::isPointerClick = false;
  }
  GameCanvas::px = x;
  GameCanvas::py = y;
  GameCanvas::curPos = (GameCanvas::curPos + 1) % 4;
  GameCanvas::arrPos[static_cast<size_t>(GameCanvas::curPos)] = CLIENT_NS::Position{x, y};
}

inline void release(int x, int y) {
  GameCanvas::isPointerDown = false;
  GameCanvas::isPointerJustRelease = true;
  CLIENT_NS::mScreen::keyTouch = -1;
  GameCanvas::px = x;
  GameCanvas::py = y;
}

}  // namespace pointer
