/*
 * Resets a panel's list state for the current tab; the row count comes first, because the scroll
 * limit and the restored offset are derived from it.
 */
#include "mod/menu/SetTabPanelTemplates.h"

#include <algorithm>

#include "client/core/GameCanvas.h"
#include "client/ui/panel/Panel.h"

namespace CLIENT_NS {

void SetTabPanelTemplates::setTabListTemplate(Panel& panel, std::span<const int> lengths) {
  panel.ITEM_HEIGHT = kRowHeight;
  const size_t tab = panel.currentTabIndex > 0 ? static_cast<size_t>(panel.currentTabIndex) : 0;
  int length = 0;
  if (lengths.size() >= 2) {
    length = tab < lengths.size() ? lengths[tab] : 0;
  } else if (!lengths.empty()) {
    length = lengths[0];
  }
  panel.currentListLength = std::max(length, 0);
  panel.selected = GameCanvas::isTouch ? -1 : 0;
  // Ten rows in a 100-pixel view give 240 - 100 = 140; a remembered offset beyond that is pulled
  // back, as the list may have shrunk.
  panel.cmyLim = std::max(0, panel.currentListLength * kRowHeight - panel.hScroll);
  const int remembered = tab < panel.cmyLast.size() ? panel.cmyLast[tab] : 0;
  panel.cmy = panel.cmtoY = std::clamp(remembered, 0, panel.cmyLim);
}

}  // namespace CLIENT_NS
