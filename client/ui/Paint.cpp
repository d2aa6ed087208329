/*
 * Draws the soft-key bar and several kinds of box frame from plain rectangles and small corner
 * pictures. loadbg has to run before paintPopUp, which takes its corners and edge ornaments from
 * goc; the other frames do not use them. The callers pass position and size, and within a frame
 * the order is outline, fill, then pictures, so that the later steps cover the joints of the
 * earlier ones.
 */
#include "client/ui/Paint.h"

#include <algorithm>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/mScreen.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/StaticObj.h"

namespace CLIENT_NS {
namespace {

// Pixels kept free between a soft-key caption and the window's edge.
constexpr int kCaptionMargin = 2;

// Where a caption of this width centres near x so that it stays inside the
// window; one wider than the window starts at its left edge.
int captionCentre(int x, int width) {
  // In a window 240 wide, a caption of 80 wanted at 205 moves to 240 - 2 - 40 = 198, and one
  // wanted at 35 moves to 42. The outer max lets the left edge win when both limits clash.
  const int half = width >> 1;
  return std::max(half + kCaptionMargin, std::min(x, GameCanvas::w - kCaptionMargin - (width - half)));
}

}  // namespace

void Paint::loadbg() {
  for (size_t i = 0; i < goc.size(); ++i) {
    // The file names count from 1, so goc[0] holds picture 1.
    goc[i] = GameCanvas::loadImage("/mainImage/myTexture2dgoc" + std::to_string(i + 1) + ".png");
  }
  if (!imgCheck) imgCheck = GameCanvas::loadImage("/mainImage/myTexture2dcheck.png");
}

void Paint::paintCmdBar(mGraphics& g, const std::shared_ptr<Command>& left, const std::shared_ptr<Command>& center,
                        const std::shared_ptr<Command>& right) {
  const auto& font = mFont::tahoma_7b_dark;
  if (!font) return;
  const int b = GameCanvas::h - mScreen::cmdH;
  struct Slot {
    const std::shared_ptr<Command>& cmd;
    int key;
    int minX;      // the command draws itself at x >= minX and y >= 1
    int buttonX;   // else the soft-key picture here
    int captionX;  // and the caption centred here
  };
  // A centre or right command at x 0 counts as not placed, whereas a left one at x 0 with y of 1
  // or more draws itself.
  const Slot slots[] = {
      {left, 0, 0, 1, 35},
      {center, 1, 1, GameCanvas::hw - 35, GameCanvas::hw},
      {right, 2, 1, GameCanvas::w - 71, GameCanvas::w - 35},
  };
  for (const Slot& s : slots) {
    if (!s.cmd) continue;
    lenCaption = font->getWidth(s.cmd->caption);
    // An empty caption hides the command altogether, even one that has its own place.
    if (lenCaption < 1) continue;
    if (s.cmd->x >= s.minX && s.cmd->y >= 1) {
      s.cmd->paint(g);
      continue;
    }
    const auto& img = mScreen::keyTouch == s.key ? GameScr::imgLbtnFocus : GameScr::imgLbtn;
    g.drawImage(img, s.buttonX, b - 1, mGraphics::TOP | mGraphics::LEFT);
    font->drawString(g, s.cmd->caption, captionCentre(s.captionX, lenCaption), b + 6, mFont::CENTER);
  }
}

void Paint::paintFrameSimple(int x, int y, int w, int h, mGraphics& g) {
  g.setColor(0x664400);
  g.fillRect(x, y, w, h);
  g.setColor(0xDAC9B4);
  g.fillRect(x + 1, y + 1, w - 2, h - 2);
}

void Paint::paintFrame(int x, int y, int w, int h, mGraphics& g) {
  g.setColor(0xCE5E0C);
  // The crossed outlines leave the corners open for the pictures drawn at the end.
  g.drawRect(x + 6, y, w - 12, h);
  g.drawRect(x, y + 6, w, h - 12);
  g.drawRect(x + 7, y + 1, w - 14, h - 2);
  g.drawRect(x + 1, y + 7, w - 2, h - 14);
  g.setColor(0xDAC9B4);
  g.fillRect(x + 8, y + 2, w - 16, h - 3);
  g.fillRect(x + 2, y + 8, w - 3, h - 14);
  const Image* c = GameCanvas::imgBorder[2].get();
  g.drawImage(c, x, y, mGraphics::LEFT | mGraphics::TOP);
  // One corner picture serves all four corners, mirrored or turned for the other three.
  g.drawRegion(c, 0, 0, 16, 16, mGraphics::TRANS_MIRROR, x + w + 1, y, StaticObj::TOP_RIGHT);
  g.drawRegion(c, 0, 0, 16, 16, mGraphics::TRANS_MIRROR_ROT180, x, y + h + 1, StaticObj::BOTTOM_LEFT);
  g.drawRegion(c, 0, 0, 16, 16, mGraphics::TRANS_ROT180, x + w + 1, y + h + 1, StaticObj::BOTTOM_RIGHT);
}

void Paint::paintInputDlg(mGraphics& g, int x, int y, int w, int h, const std::vector<std::string>& str) {
  paintFrame(x, y, w, h, g);
  const auto& font = mFont::tahoma_8b;
  if (!font) return;
  const int lineH = font->getHeight();
  // The first line ends 20 below the frame's top whatever the font height: with y 100 and lines of
  // 12 it starts at 108, the next at 120.
  int yy = y - lineH + 20;
  for (const std::string& line : str) {
    font->drawString(g, line, x + w / 2, yy, mFont::CENTER);
    yy += lineH;
  }
}

void Paint::paintPopUp(int x, int y, int w, int h, mGraphics& g) {
  // For w 240, k is 102: the upper left strip runs from 18 to 88 and the right one starts at 152,
  // leaving a gap around the middle ornament at 120. Below w 102 the left strip has no width.
  const int k = (w - 36) / 2;
  const int m = (w - 38) / 2;
  g.setColor(0x8E855B);
  g.drawRect(x + 18, y, k - 32, h);
  g.drawRect(x + k + 50, y, k - 22, h);
  g.drawRect(x, y + 8, w, h - 17);
  g.setColor(COLORBACKGROUND);
  g.fillRect(x + 18, y + 3, k - 32, h - 4);
  g.fillRect(x + k + 49, y + 3, m - 22, h - 4);
  g.fillRect(x + 1, y + 6, w - 1, h - 11);
  g.setColor(0xDFD08F);
  g.fillRect(x + 18, y + 1, k - 32, 2);
  g.fillRect(x + k + 50, y + 1, k - 12, 2);
  g.fillRect(x + 18, y + h - 2, k - 31, 2);
  g.fillRect(x + k + 50, y + h - 2, k - 31, 2);
  g.fillRect(x + 1, y + 11, 2, h - 18);
  g.fillRect(x + w - 2, y + 11, 2, h - 18);
  // The pictures are not stored in reading order: 0 and 1 are the left corners, top then bottom, 2
  // and 3 the right ones, and 4 and 5 the middles of the top and bottom edges.
  g.drawImage(goc[0], x - 3, y - 2, mGraphics::LEFT | mGraphics::TOP);
  g.drawImage(goc[2], x + w + 3, y - 2, StaticObj::TOP_RIGHT);
  g.drawImage(goc[1], x - 3, y + h + 3, StaticObj::BOTTOM_LEFT);
  g.drawImage(goc[3], x + w + 4, y + h + 2, StaticObj::BOTTOM_RIGHT);
  g.drawImage(goc[4], x + w / 2, y, StaticObj::TOP_CENTER);
  g.drawImage(goc[5], x + w / 2, y + h + 1, StaticObj::BOTTOM_HCENTER);
}

}  // namespace CLIENT_NS
