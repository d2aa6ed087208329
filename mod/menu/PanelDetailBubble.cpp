/*
 * Fills a new ChatPopup with the wrapped text, puts it in the panel's cp slot and sizes it before
 * placing it above the menu, since the position depends on the final height.
 */
#include "mod/menu/PanelDetailBubble.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"

namespace CLIENT_NS {

void PanelDetailBubble::Show(Panel& panel, const std::string& text) {
  auto cp = std::make_shared<ChatPopup>();
  panel.cp = cp;
  cp->isClip = false;
  cp->sayWidth = kWidth;
  cp->cx = panel.X == 0 ? kInset : panel.X - (std::abs(kWidth - panel.W) + kSideGap) + kInset;
  cp->says = mFont::tahoma_7_red ? mFont::tahoma_7_red->splitFontArray(text, kTextWidth) : std::vector<std::string>{text};
  cp->c.reset();
  cp->delay = kDelay;
  cp->sayRun = kSayRun;
  const int lines = static_cast<int>(cp->says.size());
  cp->ch = kLineHeight * lines + kPadding;
  // With a screen height of 240 the limit is 160: 12 lines need 12 * 12 + 18 = 162, so the height
  // becomes 160 and lim is 144 - 160 + 17 = 1.
  if (GameCanvas::h - kScreenMargin < cp->ch) {
    cp->ch = GameCanvas::h - kScreenMargin;
    cp->lim = std::max(0, kLineHeight * lines - cp->ch + kScrollPadding);
    ChatPopup::cmyText = 0;
    cp->isClip = true;
  }
  cp->cy = GameCanvas::menu.menuY - cp->ch;
  while (cp->cy < kTopMin) {
    ++cp->cy;
    ++GameCanvas::menu.menuY;
  }
  cp->mH = 0;
  cp->strY = kStrY;
}

}  // namespace CLIENT_NS
