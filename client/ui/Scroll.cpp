/*
 * Scrolls a list by keeping two offsets: cmtoY is where it should be and cmy is where it is drawn.
 * updateKey moves both while the pointer is down, and on release reports a selection, pulls an
 * overshot list back or starts a coast. updatecm does the rest once the pointer is up, coasting
 * first and then easing cmy towards cmtoY. setStyle has to come first, as the row size and limits
 * that both rely on are set there.
 */
#include "client/ui/Scroll.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"

namespace CLIENT_NS {

void Scroll::ease(int to, int& cm, int& v, int& rem) {
  // Works in sixteenths of a pixel: a gap of 10 gives 40, so cm moves 2 and 8 stay in rem. With a
  // gap of 1 the remainder grows 4, 8, 12, 16 and the last pixel is reached.
  v = (to - cm) * 4;
  const int a = rem + v;
  cm += a >> 4;
  rem = a & 15;
}

void Scroll::coast(int& to, int& at, int& run, int lim) {
  to += run / 100;
  if (to < 0) {
    to = 0;
  } else if (to > lim) {
    to = lim;
  } else {
    // At a limit only the target is held, and ease brings the drawn offset the rest of the way.
    at = to;
  }
  // From 1000 the target moves 10 pixels, then 9, as run falls to 900. At 111 or less it becomes
  // zero, so the coast ends.
  run = std::abs(9 * run) <= 999 ? 0 : 9 * run / 10;
}

void Scroll::setStyle(int nItem, int itemSize, int x, int y, int w, int h, bool upDown, int perLine) {
  nITEM = nItem;
  ITEM_SIZE = itemSize;
  xPos = x;
  yPos = y;
  width = w;
  height = h;
  styleUPDOWN = upDown;
  ITEM_PER_LINE = perLine;
  Res::outz("nItem= " + std::to_string(nItem) + " ITEMSIZE= " + std::to_string(itemSize) +
            " heghit= " + std::to_string(h));
  // A part-filled line counts as a whole one: 7 items at 3 a line make 3 lines. With perLine 0
  // each item has its own line.
  const int lines = perLine > 0 ? (nItem + perLine - 1) / perLine : nItem;
  cmyLim = std::max(0, lines * itemSize - h);
  cmxLim = std::max(0, cmxLim);
}

void Scroll::clear() {
  cmtoX = cmtoY = cmx = cmy = cmvx = cmvy = cmdx = cmdy = 0;
  width = height = cmxLim = cmyLim = 0;
}

void Scroll::moveTo(int to) {
  // With rows of 20 in a height of 100, offset 200 gives target 160. The inner max keeps clamp's
  // upper bound from falling below its lower one.
  cmtoY = std::clamp(to - (height - ITEM_SIZE) / 2, 0, std::max(0, cmyLim));
}

void Scroll::updatecm() {
  if (cmRun != 0 && !pointerIsDowning) coast(cmtoY, cmy, cmRun, cmyLim);
  if (pointerIsDowning) return;
  if (cmtoY != cmy) ease(cmtoY, cmy, cmvy, cmdy);
  if (cmtoX != cmx) ease(cmtoX, cmx, cmvx, cmdx);
}

// Gives the row under the pointer for scroll offset base: base 40, yPos 10, pointer at 35 and rows
// of 20 give row 3. The result is not held below nITEM, so a caller must bound it before using it
// as an index.
int Scroll::rowAt(int base) const {
  if (ITEM_SIZE < 1) return -1;
  const int r = (base - yPos + GameCanvas::py) / ITEM_SIZE;
  if (ITEM_PER_LINE < 2) return r;
  return r * ITEM_PER_LINE + (cmtoX - xPos + GameCanvas::px) / ITEM_SIZE;
}

ScrollResult Scroll::updateKey() {
  ScrollResult result;
  const int py = GameCanvas::py;
  bool isFinish = false;
  if (GameCanvas::isPointerDown) {
    if (!pointerIsDowning && GameCanvas::isPointer(xPos, yPos, width, height)) {
      // Filling the history with the press point makes the first movement zero instead of a jump.
      pointerDownLastX.fill(py);
      pointerIsDowning = true;
      pointerDownFirstX = py;
      selectedItem = -1;
      // A press that stops a coasting list is remembered, so that its release does not select a
      // row.
      isDownWhenRunning = cmRun != 0;
      cmRun = 0;
    } else if (pointerIsDowning) {
      pointerDownTime += 1;
      // A press held still for more than five ticks selects its row. Setting the start to -1000
      // stops this from repeating and sends the release past the tap test to the long-press
      // branch.
      if (pointerDownTime > 5 && py == pointerDownFirstX && !isDownWhenRunning) {
        pointerDownFirstX = -1000;
        selectedItem = rowAt(cmtoY);
      }
      const int dy = py - pointerDownLastX[0];
      if (dy != 0) selectedItem = -1;
      pointerDownLastX[2] = pointerDownLastX[1];
      pointerDownLastX[1] = pointerDownLastX[0];
      pointerDownLastX[0] = py;
      cmtoY = std::clamp(cmtoY - dy, 0, std::max(0, cmyLim));
      // Past either end the list follows at half speed, while the target stays within the limits;
      // after release it eases back.
      if (cmy >= 0 && cmy <= cmyLim) {
        cmy -= dy;
      } else {
        cmy -= dy / 2;
      }
    }
  }
  if (GameCanvas::isPointerJustRelease && pointerIsDowning) {
    // The release is used up here, so code that looks at the flag later does not act on it too.
    GameCanvas::isPointerJustRelease = false;
    if (std::abs(py - pointerDownLastX[0]) <= 19 && std::abs(py - pointerDownFirstX) <= 19 && !isDownWhenRunning) {
      cmRun = 0;
      pointerDownFirstX = -1000;
      cmtoY = cmy;
      selectedItem = rowAt(cmy);
      pointerDownTime = 0;
      isFinish = true;
    } else if (selectedItem != -1 && pointerDownTime >= 6) {
      pointerDownTime = 0;
      isFinish = true;
    } else if (selectedItem == -1 && !isDownWhenRunning) {
      if (cmy < 0) {
        cmtoY = 0;
      } else if (cmy > cmyLim) {
        cmtoY = cmyLim;
      } else {
        const int dy = py - pointerDownLastX[2];
        // The movement over the last three samples decides the flick: more than 10 pixels down
        // coasts towards the top, more than 10 up towards the end.
        cmRun = dy > 10 ? -1000 : dy < -10 ? 1000 : 0;
      }
    }
    pointerIsDowning = false;
    pointerDownTime = 0;
  }
  result.isDowning = pointerIsDowning;
  result.selected = selectedItem;
  result.isFinish = isFinish;
  return result;
}

}  // namespace CLIENT_NS
