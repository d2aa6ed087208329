// The zone list of the current map and the map transfer list: a row is sent
// once the panel has slid out.
#include <algorithm>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"

namespace CLIENT_NS {
namespace {

constexpr int kSelectedRow = 0xF9FF4A;
constexpr int kRow = 0xE7DFD2;
// The zone number's cell at the left of a zone row.
constexpr int kCellW = 34;
constexpr int kTextX = 36;

// The sign is tested before the cast, since -1 as a size_t would be a huge number. It also guards
// the per-zone lists, which may be shorter than the zone list.
template <class T>
bool inRange(const std::vector<T>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size();
}

}  // namespace

void Panel::setTypeZone() {
  type = TYPE_ZONE;
  setType(0);
  setTabZone();
  cmx = cmtoX = 0;
}

void Panel::setTabZone() { startList(static_cast<int>(GameScr::gI().zones.size())); }

void Panel::setTypeMapTrans() {
  type = TYPE_MAPTRANS;
  setType(0);
  setTabMapTrans();
  cmx = cmtoX = 0;
}

void Panel::setTabMapTrans() { startList(static_cast<int>(mapNames.size())); }

// Sends nothing yet: it marks the choice and starts closing the panel. sendZoneChoice reads
// selected afterwards, so the selection must survive the closing.
void Panel::doFireZone() {
  if (selected < 0 || selected >= currentListLength) return;
  isChangeZone = true;
  hide();
}

// Sends the row chosen earlier. The index is checked again against the list itself, as that list
// may have changed since the press; a row that no longer exists sends nothing and shows no wait
// dialog.
void Panel::sendZoneChoice() {
  if (type == TYPE_MAPTRANS) {
    if (!inRange(mapNames, selected)) return;
    InfoDlg::showWait();
    // A map is requested by its row index, while a zone is requested by the number stored in its
    // row: with zones 5 and 8, row 1 sends 8.
    Service::gI().requestMapSelect(selected);
    return;
  }
  const auto& zones = GameScr::gI().zones;
  if (!inRange(zones, selected)) return;
  InfoDlg::showWait();
  Service::gI().requestChangeZone(zones[static_cast<size_t>(selected)], -1);
}

void Panel::paintZone(mGraphics& g) {
  const GameScr& scr = GameScr::gI();
  g.setClip(xScroll, yScroll, wScroll, hScroll);
  g.translate(0, -cmy);
  const int n = static_cast<int>(scr.zones.size());
  for (int i = 0; i < n; ++i) {
    const int y = yScroll + i * ITEM_HEIGHT;
    // Skips rows wholly above or below the scrolled view.
    if (y + ITEM_HEIGHT < yScroll + cmy || y > yScroll + cmy + hScroll) continue;
    g.setColor(i == selected ? kSelectedRow : kRow);
    g.fillRect(xScroll + kTextX, y, wScroll - kTextX, ITEM_HEIGHT - 1);
    // A fullness level outside the colour table draws no cell.
    if (inRange(scr.pts, i) && scr.pts[static_cast<size_t>(i)] >= 0 &&
        static_cast<size_t>(scr.pts[static_cast<size_t>(i)]) < zoneColor.size()) {
      g.setColor(zoneColor[static_cast<size_t>(scr.pts[static_cast<size_t>(i)])]);
      g.fillRect(xScroll, y, kCellW, ITEM_HEIGHT - 1);
    }
    const size_t k = static_cast<size_t>(i);
    drawText(mFont::tahoma_7_grey, g, std::to_string(scr.zones[k]), xScroll + 17, y + 6, mFont::CENTER);
    // The count needs both numbers; a row that either list doesn't reach goes without it.
    if (inRange(scr.numPlayer, i) && inRange(scr.maxPlayer, i)) {
      drawText(mFont::tahoma_7_green2, g, std::to_string(scr.numPlayer[k]) + "/" + std::to_string(scr.maxPlayer[k]),
               xScroll + kTextX + 5, y + 6, mFont::LEFT);
    }
    // Draws one ranked name right-aligned, such as "name(Top 3)". An empty name or a missing rank
    // leaves its line blank; the two calls below use the upper and lower line of the row.
    const auto rank = [&](const std::vector<std::string>& names, const std::vector<int>& ranks, int dy) {
      if (!inRange(names, i) || names[k].empty() || !inRange(ranks, i)) return;
      drawText(mFont::tahoma_7_grey, g, names[k] + "(Top " + std::to_string(ranks[k]) + ")",
               xScroll + wScroll - 3, y + dy, mFont::RIGHT);
    };
    rank(scr.rankName1, scr.rank1, 1);
    rank(scr.rankName2, scr.rank2, 11);
  }
  g.translate(0, cmy);
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
}

void Panel::paintMapTrans(mGraphics& g) {
  std::vector<std::string> names(mapNames.begin(), mapNames.end());
  paintTextRows(g, names, planetNames);
}

}  // namespace CLIENT_NS
