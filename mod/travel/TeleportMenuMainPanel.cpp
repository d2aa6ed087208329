// TeleportMenuMain: the list page in the main panel, its row popup and the
// detail bubble beside it.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/PanelDetailBubble.h"
#include "mod/menu/PaintPanelTemplates.h"
#include "mod/menu/SetTabPanelTemplates.h"
#include "mod/travel/TeleportMenuMain.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// Shared by the rows and the detail bubble, so both show the id alike: 42 gives "ID: 42".
std::string idLine(const TeleportChar& t) { return platform::text::format("ID: {0}", {std::to_string(t.ID)}); }

}  // namespace

// Sorting first gives both lists the same targets before the page's callbacks use them. Callers
// set currentTeleportStatus beforehand if the page is to serve another purpose than last time.
void TeleportMenuMain::showTeleportCharListPanel() {
  SortList();
  CustomPanelMenu::Show({.SetTabAction = SetTabTeleportListPanel,
                         .DoFireItemAction = DoFireTeleportListPanel,
                         .PaintTabHeaderAction = PaintTabHeader,
                         .PaintTopInfoAction = {},  // the page's default band
                         .PaintAction = PaintTeleportListPanel});
}

void TeleportMenuMain::SetTabTeleportListPanel(Panel& panel) {
  // Hands over the time-ordered list while the rows are painted from the name-ordered one;
  // SortList has just filled both with the same targets, so their lengths agree.
  SetTabPanelTemplates::setTabListTemplate(panel, &listTeleportChars);
}

void TeleportMenuMain::PaintTabHeader(Panel& panel, mGraphics& g) {
  PaintPanelTemplates::PaintTabHeaderTemplate(panel, g, Strings::teleportMenuCharacterList);
}

// Row order comes from listTeleportChars_orderByName, and DoFireTeleportListPanel has to index
// that same list, or a choice would act on another row's target.
void TeleportMenuMain::PaintTeleportListPanel(Panel& panel, mGraphics& g) {
  PaintPanelTemplates::PaintCollectionCaptionAndDescriptionTemplate(
      panel, g, &listTeleportChars_orderByName, [](const Target& t) { return t->Name; },
      [](const Target& t) { return idLine(*t); }, true);
}

void TeleportMenuMain::DoFireTeleportListPanel(Panel& panel) {
  OrderByName();
  // The selection may be negative or lie past the end after a removal. The sign is tested before
  // the cast, since -1 as size_t would be a huge index.
  if (panel.selected < 0 || static_cast<size_t>(panel.selected) >= listTeleportChars_orderByName.size()) return;
  // Holds the target itself rather than its row, so the popup's action stays right even if the
  // lists are rebuilt before it is chosen.
  const Target target = listTeleportChars_orderByName[static_cast<size_t>(panel.selected)];
  auto menu = MenuBuilder::make();
  switch (currentTeleportStatus) {
    case TeleportStatus::TeleportTo:
      menu->addItem(Strings::goTo, [target] { TeleportTo(target); });
      break;
    case TeleportStatus::Delete:
      // Remove leaves the name-ordered copy as it was, so the page is opened again to rebuild it
      // and drop the row.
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
  // Places the popup at the lower edge of the chosen row, corrected for scrolling. With yScroll
  // 80, rows 24 high, row 2 selected and cmy 10, y is 80 + 72 - 10 = 142.
  menu->setPos(panel.X, panel.yScroll + panel.ITEM_HEIGHT * (panel.selected + 1) - panel.cmy).start();
  PanelDetailBubble::Show(panel, "|0|2|" + target->Name + "\n|6|" + idLine(*target));
}

}  // namespace CLIENT_NS
