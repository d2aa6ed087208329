// TeleportMenuMain: the list page in the main panel, its row popup and the
// detail bubble beside it.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Panel.h"
#include "client/ui/mFont.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/PaintPanelTemplates.h"
#include "mod/menu/SetTabPanelTemplates.h"
#include "mod/travel/TeleportMenuMain.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

using M = TeleportMenuMain;

std::string idLine(const TeleportChar& t) { return platform::text::format("ID: {0}", {std::to_string(t.ID)}); }

// The name and id in a bubble beside the row's popup menu, in the panel's
// pop-up slot; a text too tall for the screen scrolls inside it.
void showDetail(Panel& panel, const TeleportChar& t) {
  auto cp = std::make_shared<ChatPopup>();
  panel.cp = cp;
  cp->isClip = false;
  cp->sayWidth = M::kBubbleWidth;
  cp->cx = panel.X == 0 ? M::kBubbleInset
                        : panel.X - (std::abs(M::kBubbleWidth - panel.W) + M::kBubbleSideGap) + M::kBubbleInset;
  const std::string text = "|0|2|" + t.Name + "\n|6|" + idLine(t);
  cp->says = mFont::tahoma_7_red ? mFont::tahoma_7_red->splitFontArray(text, M::kBubbleTextWidth)
                                 : std::vector<std::string>{text};
  cp->c.reset();
  cp->delay = M::kBubbleDelay;
  cp->sayRun = M::kBubbleSayRun;
  const int lines = static_cast<int>(cp->says.size());
  cp->ch = M::kBubbleLineHeight * lines + M::kBubblePadding;
  if (GameCanvas::h - M::kBubbleScreenMargin < cp->ch) {
    cp->ch = GameCanvas::h - M::kBubbleScreenMargin;
    cp->lim = std::max(0, M::kBubbleLineHeight * lines - cp->ch + M::kBubbleScrollPadding);
    ChatPopup::cmyText = 0;
    cp->isClip = true;
  }
  cp->cy = GameCanvas::menu.menuY - cp->ch;
  while (cp->cy < M::kBubbleTopMin) {
    ++cp->cy;
    ++GameCanvas::menu.menuY;
  }
  cp->mH = 0;
  cp->strY = M::kBubbleStrY;
}

}  // namespace

void TeleportMenuMain::showTeleportCharListPanel() {
  SortList();
  CustomPanelMenu::Show({.SetTabAction = SetTabTeleportListPanel,
                         .DoFireItemAction = DoFireTeleportListPanel,
                         .PaintTabHeaderAction = PaintTabHeader,
                         .PaintTopInfoAction = {},  // the page's default band
                         .PaintAction = PaintTeleportListPanel});
}

void TeleportMenuMain::SetTabTeleportListPanel(Panel& panel) {
  SetTabPanelTemplates::setTabListTemplate(panel, &listTeleportChars);
}

void TeleportMenuMain::PaintTabHeader(Panel& panel, mGraphics& g) {
  PaintPanelTemplates::PaintTabHeaderTemplate(panel, g, Strings::teleportMenuCharacterList);
}

void TeleportMenuMain::PaintTeleportListPanel(Panel& panel, mGraphics& g) {
  PaintPanelTemplates::PaintCollectionCaptionAndDescriptionTemplate(
      panel, g, &listTeleportChars_orderByName, [](const Target& t) { return t->Name; },
      [](const Target& t) { return idLine(*t); }, true);
}

void TeleportMenuMain::DoFireTeleportListPanel(Panel& panel) {
  OrderByName();
  if (panel.selected < 0 || static_cast<size_t>(panel.selected) >= listTeleportChars_orderByName.size()) return;
  const Target target = listTeleportChars_orderByName[static_cast<size_t>(panel.selected)];
  auto menu = MenuBuilder::make();
  switch (currentTeleportStatus) {
    case TeleportStatus::TeleportTo:
      menu->addItem(Strings::goTo, [target] { TeleportTo(target); });
      break;
    case TeleportStatus::Delete:
      menu->addItem(Strings::delete_, [target] {
        Remove(target);
        showTeleportCharListPanel();
      });
      break;
    case TeleportStatus::AutoTeleportTo:
      menu->addItem(Strings::teleportMenuAutoTeleportTo, [] {
        currentTeleportStatus = TeleportStatus::TeleportTo;
        showTeleportCharListPanel();
      });
      break;
  }
  menu->setPos(panel.X, panel.yScroll + panel.ITEM_HEIGHT * (panel.selected + 1) - panel.cmy).start();
  showDetail(panel, *target);
}

}  // namespace CLIENT_NS
