/*
 * Shows a shared list of map ids as a custom panel page and starts the journey to the fired row's
 * map. Show stores the list in currentMaps and registers the callbacks; those for the tab, the
 * rows and firing read the list from there.
 */
#include "mod/travel/ZiviPanel.h"

#include "client/core/GameCanvas.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/PaintPanelTemplates.h"
#include "mod/menu/SetTabPanelTemplates.h"
#include "mod/travel/ZiviController.h"
#include "mod/travel/ZiviUtils.h"
#include "platform/Text.h"

namespace CLIENT_NS {

void ZiviPanel::Show(const Maps& maps) {
  // A null list becomes an empty one, so the callbacks can dereference currentMaps unchecked. It
  // is set before the page is shown because they read it.
  currentMaps = maps ? maps : std::make_shared<std::vector<int32_t>>();
  if (GameCanvas::panel2 && GameCanvas::panel2->isShow) GameCanvas::panel2->hide();
  CustomPanelMenu::Show({.SetTabAction = SetTab,
                         .DoFireItemAction = DoFire,
                         .PaintTabHeaderAction = PaintTabHeader,
                         .PaintTopInfoAction = {},  // the page's default band
                         .PaintAction = Paint});
}

void ZiviPanel::SetTab(Panel& panel) { SetTabPanelTemplates::setTabListTemplate(panel, currentMaps.get()); }

void ZiviPanel::PaintTabHeader(Panel& panel, mGraphics& g) {
  PaintPanelTemplates::PaintTabHeaderTemplate(panel, g, kHeader);
}

void ZiviPanel::Paint(Panel& panel, mGraphics& g) {
  PaintPanelTemplates::PaintCollectionCaptionAndDescriptionTemplate(panel, g, currentMaps.get(), Caption, Description,
                                                                    true);
}

void ZiviPanel::DoFire(Panel& panel) {
  InfoDlg::hide();
  panel.hide();
  // An own share keeps the list alive even if currentMaps is replaced during the call.
  const Maps maps = currentMaps;
  // The panel is already hidden here, so firing with no valid row, such as -1, just closes it.
  if (panel.selected < 0 || static_cast<size_t>(panel.selected) >= maps->size()) return;
  ZiviController::gI().start((*maps)[static_cast<size_t>(panel.selected)]);
}

std::string ZiviPanel::Caption(int32_t mapId) { return ZiviUtils::GetMapName(mapId); }

std::string ZiviPanel::Description(int32_t mapId) {
  return platform::text::format("ID: {0}", {std::to_string(mapId)});
}

}  // namespace CLIENT_NS
