/*
 * Advances and draws the marquee one step per paint call, with static state that all callers
 * share, so a new text or width restarts it.
 */
#include "client/ui/TextInfo.h"

#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS {

void TextInfo::reset() {
  dx = 0;
  tx = 0;
  isBack = false;
}

void TextInfo::paint(mGraphics& g, std::string_view str, int x, int y, int w, int h, const std::shared_ptr<mFont>& f) {
  if (!f) return;
  if (wStr != w || laststring != str) {
    wStr = w;
    laststring = std::string(str);
    reset();
  }
  g.setClip(x, y, w, h);
  const int width = f->getWidth(str);
  if (width <= w) {
    f->drawString(g, str, x + w / 2, y, mFont::CENTER);
    return;
  }
  f->drawString(g, str, x - dx, y, mFont::LEFT);
  if (!isBack) {
    if (tx < 50) {
      ++tx;
    } else if (++dx >= width) {
      dx = 30 - w;
      isBack = true;
    }
  } else {
    // Halves the distance left on each paint: -70 becomes -35, then -18, until dx is within one
    // pixel of zero.
    dx -= dx / 2;
    if (dx / 2 == 0) {
      dx = 0;
      tx = 0;
      isBack = false;
    }
  }
}

}  // namespace CLIENT_NS
