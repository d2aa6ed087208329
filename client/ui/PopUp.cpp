/*
 * Keeps the world's labels in one shared list, where updateAll settles for each label whether it
 * shows and paintAll then draws it. Both ways of giving a label its text end in layout, which
 * turns a world point and the line count into a box kept inside the map. A click only starts a
 * countdown in the label; update counts it down and runs the command. The static frame painters
 * are separate from that list and load their shared images on first use.
 */
#include "client/ui/PopUp.h"

#include <algorithm>
#include <cstdlib>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/TextParse.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Hint.h"
#include "client/world/StaticObj.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"

namespace CLIENT_NS {
namespace {

// Rounds up to a multiple of ten: 62 becomes 70, while 70 stays 70.
int roundUp10(int v) { return (v + 9) / 10 * 10; }

// The spans are half-open, so two that only touch do not overlap: 0 to 10 and 10 to 15 give false.
bool overlaps(int a, int aLen, int b, int bLen) { return a < b + bLen && b < a + aLen; }

}  // namespace

// The text is wrapped ten pixels narrower than the label. Without the font, says stays empty and
// layout still makes a box, 20 high.
PopUp::PopUp(const std::string& info, int x, int y) {
  sayWidth = TextParse::length(info) < 10 ? 60 : 100;
  if (GameCanvas::w == 128) sayWidth = 128;
  if (mFont::tahoma_7b_dark) says = mFont::tahoma_7b_dark->splitFontArray(info, sayWidth - 10);
  layout(x, y);
}

void PopUp::updateXYWH(const std::vector<std::string>& lines, int x, int y) {
  says = lines;
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, mFont::tahoma_7b_dark ? mFont::tahoma_7b_dark->getWidth(line) : 0);
  // The lines are taken as they are, without wrapping, so the width follows the widest one.
  sayWidth = lines.empty() ? 20 : widest + 20;
  layout(x, y);
}

void PopUp::layout(int x, int y) {
  isPaint = true;
  sayRun = 7;
  const int lines = static_cast<int>(says.size());
  // With sayWidth 100, two lines and x = 200, cx is 149, cw is 102 rounded up to 110, cy is y - 42
  // and ch is 37 rounded up to 40, so the box ends two pixels above the point.
  cx = x - sayWidth / 2 - 1;
  cy = y - lines * 12 - 18;
  cw = roundUp10(sayWidth + 2);
  ch = roundUp10(lines * 12 + 13);
  const int mapW = TileMap::tmw * TileMap::size;
  // Near a map edge the box is first pushed inwards: x = 10 with sayWidth 100 gives cx = -41, then
  // 44. The loops below then close in by twos, and the right edge has the last word when the map
  // is too narrow for both margins.
  if (x < 25) {
    cx += cw / 2 + 30;
  } else if (x >= mapW - 24) {
    cx -= cw / 2 + 6;
  }
  while (cx <= 30) cx += 2;
  while (cx + cw >= mapW - 30) cx -= 2;
}

void PopUp::addPopUp(int x, int y, const std::string& info) { vPopups.addElement(std::make_shared<PopUp>(info, x, y)); }

void PopUp::addPopUp(std::shared_ptr<PopUp> p) { vPopups.addElement(std::move(p)); }

void PopUp::removePopUp(const std::shared_ptr<PopUp>& p) { vPopups.removeElement(p); }

void PopUp::paintAll(mGraphics& g) {
  for (int i = 0; i < vPopups.size(); ++i) {
    if (const auto p = vPopups.elementAt(i)) p->paint(g);
  }
}

void PopUp::updateAll() {
  for (int i = 0; i < vPopups.size(); ++i) {
    // The copied pointer keeps the label alive for the whole call, even if its command takes it
    // off the list. The size is read again on each pass for the same reason.
    if (const auto p = vPopups.elementAt(i)) p->update();
  }
}

void PopUp::paint(mGraphics& g) {
  if (!isPaint || ChatPopup::currChatPopup || isHide) return;
  // A running countdown is what makes the label look pressed.
  const bool focus = timeDelay != 0;
  const int top = cy - GameCanvas::transY;
  paintClipPopUp(g, cx, top, cw, ch, 0, focus);
  const auto& font = focus ? mFont::tahoma_7b_green2 : mFont::tahoma_7b_white;
  if (!font) return;
  const int lines = static_cast<int>(says.size());
  // Centres the lines in the rounded box: two lines in a height of 40 start 8 pixels down.
  const int y0 = top + (ch - lines * 12) / 2;
  for (int i = 0; i < lines; ++i) font->drawString(g, says[static_cast<size_t>(i)], cx + cw / 2, y0 + 12 * i, mFont::CENTER);
}

void PopUp::update() {
  const Char& me = *Char::myCharz();
  const auto& task = me.taskMaint;
  const bool firstTask = task && task->taskId == 0;
  bool near;
  // During task 0 a label shows wherever it is on screen; otherwise its middle must also be within
  // 100 pixels of the player sideways.
  if (firstTask) {
    near = overlaps(cx, cw, GameScr::cmx, GameCanvas::w) && overlaps(cy, ch, GameScr::cmy, GameCanvas::h);
  } else {
    near = std::abs(cx + cw / 2 - me.cx) <= 100 && overlaps(cy, ch, GameScr::cmy, GameCanvas::h);
  }
  isHide = !near;
  // The command runs once, on the update that brings the delay to zero, so doClick(10) acts on the
  // tenth update. The local copy keeps the command alive if its action replaces the member.
  if (timeDelay > 0 && --timeDelay == 0) {
    if (const auto cmd = command) cmd->performAction();
  }
  // A way point switched off through isPaint comes back after 50 updates. Without a task, the hint
  // is hidden and shown along with it.
  if (isWayPoint && !isPaint) {
    if (!task) Hint::isPaint = false;
    if (++tDelay >= 50) {
      tDelay = 0;
      isPaint = true;
      if (!task) Hint::isPaint = true;
    }
  }
  // This comes after the countdown so that it overrides it: in steps 0 to 5 of task 0, way points
  // show in step 1 alone.
  if (isWayPoint && firstTask && task->index >= 0 && task->index <= 5) isPaint = task->index == 1;
}

void PopUp::doClick(int t) { timeDelay = t; }

void PopUp::loadBg() {
  // Each image is loaded only while it is missing, so one that failed is tried again by the next
  // paintPopUp.
  if (!goc) goc = GameCanvas::loadImage("/mainImage/myTexture2dbd3.png");
  if (!imgPopUp) imgPopUp = GameCanvas::loadImage("/mainImage/myTexture2dimgPopup.png");
  if (!imgPopUp2) imgPopUp2 = GameCanvas::loadImage("/mainImage/myTexture2dimgPopup2.png");
}

void PopUp::paintPopUp(mGraphics& g, int x, int y, int w, int h, int color, bool isButton) {
  if (!goc || !imgPopUp || !imgPopUp2) loadBg();
  const int anchor = StaticObj::TOP_LEFT;
  if (isButton) {
    const Image* img = (color == 1 ? imgPopUp2 : imgPopUp).get();
    g.setColor(color == 1 ? 12052656 : 16770503);
    g.fillRect(x + 10, y + 10, w - 20, h - 20);
    // The frame image is a column of 10-pixel tiles, picked by their top edge srcY.
    const auto tile = [&](int srcY, int tx, int ty) { g.drawRegion(img, 0, srcY, 10, 10, mGraphics::TRANS_NONE, tx, ty, anchor); };
    for (int tx = x + 10; tx < x + w - 10; tx += 10) {
      tile(10, tx, y);
      tile(60, tx, y + h - 10);
    }
    for (int ty = y + 10; ty < y + h - 10; ty += 10) {
      tile(40, x, ty);
      tile(30, x + w - 10, ty);
    }
    // The corners go last, since for a size that is not a multiple of ten the last edge tile
    // reaches under them: with w = 95 it covers x + 80 to x + 90, and the corner starts at x + 85.
    tile(0, x, y);
    tile(20, x + w - 10, y);
    tile(50, x, y + h - 10);
    tile(70, x + w - 10, y + h - 10);
    return;
  }
  // Two crossed outlines leave the corners open; the one corner piece, mirrored and turned, closes
  // all four.
  g.setColor(0);
  g.drawRect(x + 6, y, w - 13, h);
  g.drawRect(x, y + 6, w, h - 11);
  g.setColor(color);
  g.fillRect(x + 6, y + 1, w - 12, h - 2);
  g.fillRect(x + 1, y + 6, w - 2, h - 12);
  const Image* c = goc.get();
  g.drawRegion(c, 0, 0, 7, 6, mGraphics::TRANS_NONE, x, y, anchor);
  g.drawRegion(c, 0, 0, 7, 6, mGraphics::TRANS_MIRROR, x + w - 6, y, anchor);
  g.drawRegion(c, 0, 0, 7, 6, mGraphics::TRANS_MIRROR_ROT180, x, y + h - 5, anchor);
  g.drawRegion(c, 0, 0, 7, 6, mGraphics::TRANS_ROT180, x + w - 6, y + h - 5, anchor);
}

void PopUp::paintClipPopUp(mGraphics& g, int x, int y, int w, int h, int /*color*/, bool isFocus) {
  if (isFocus) {
    g.fillRect(x, y, w, h, 0xFFFFFF, 90);
  } else {
    g.fillRect(x, y, w, h, 0x000000, 77);
  }
}

}  // namespace CLIENT_NS
