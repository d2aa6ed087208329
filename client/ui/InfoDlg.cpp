/*
 * Keeps one box in static state, so a new show replaces the text and time of the last. Each update
 * takes one tick off delay and hides the box when it reaches 0; a delay that starts at 0 stays
 * until hide. show leaves isLock as it is, and here hide is what clears it.
 */
#include "client/ui/InfoDlg.h"

#include "client/core/GameCanvas.h"
#include "client/text/mResources.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"

namespace CLIENT_NS {

void InfoDlg::show(const std::optional<std::string>& t, const std::optional<std::string>& subtitle, int d) {
  if (!t) return;
  isShow = true;
  title = *t;
  subtitke = subtitle;
  delay = d;
}

void InfoDlg::showWait() {
  show(mResources::PLEASEWAIT, std::nullopt, 1000);
  isLock = true;
}

void InfoDlg::showWait(const std::string& str) {
  show(str, std::nullopt, 700);
  isLock = true;
}

void InfoDlg::hide() {
  title.clear();
  subtitke.reset();
  isLock = false;
  delay = 0;
  isShow = false;
}

void InfoDlg::update() {
  if (delay > 0 && --delay == 0) hide();
}

void InfoDlg::paint(mGraphics& g) {
  // A wait box started with 5000 ticks stays unseen for its first ten; the 1000 and 700 used above
  // show at once.
  if (!isShow || (isLock && delay > 4990) || GameScr::isPaintAlert) return;
  const int cx = GameCanvas::hw;
  GameCanvas::paintz.paintPopUp(cx - 75, 10, 150, 55, g);
  const auto& font = mFont::tahoma_8b;
  if (!font) return;
  if (isLock) {
    // The spinner sits 15 pixels left of the title, which is shifted by 5 to make room.
    GameCanvas::paintShukiren(cx - font->getWidth(title) / 2 - 10, 38, g);
    font->drawString(g, title, cx + 5, 31, mFont::CENTER);
  } else if (subtitke) {
    font->drawString(g, title, cx, 23, mFont::CENTER);
    if (mFont::tahoma_7_green2) mFont::tahoma_7_green2->drawString(g, *subtitke, cx, 40, mFont::CENTER);
  } else {
    font->drawString(g, title, cx, 31, mFont::CENTER);
  }
}

}  // namespace CLIENT_NS
