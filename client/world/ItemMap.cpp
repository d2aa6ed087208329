#include "client/world/ItemMap.h"

#include <cstdlib>

#include "client/core/GameCanvas.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTemplates.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {

ItemMap::ItemMap(int owner, int id, int itemTemplateID, int px, int py, int /*range: not drawn*/)
    : itemMapID(id),
      template_(ItemTemplates::get(static_cast<int16_t>(itemTemplateID))),
      x(px),
      y(py),
      xEnd(px),
      yEnd(py),
      playerId(owner) {}

std::shared_ptr<ItemMap> ItemMap::drop(int id, int itemTemplateID, int fromX, int fromY, int toX, int toY) {
  auto item = std::make_shared<ItemMap>(-1, id, itemTemplateID, fromX, fromY, 0);
  item->xEnd = toX;
  item->yEnd = toY;
  item->status = 1;
  item->vy = -6;
  item->vx = (toX - fromX) / 12;
  return item;
}

void ItemMap::setPoint(int toX, int toY) {
  xEnd = toX;
  yEnd = toY;
  status = 2;
  f = 0;
  GameEvents::OnSetPointItemMap(xEnd, yEnd);
}

void ItemMap::update() {
  ++count;
  ++countAura;
  if (status == 1) {
    // The drop: a short arc from the monster to the landing point.
    ++f;
    x += vx;
    y += vy;
    ++vy;
    if ((vy > 0 && y >= yEnd) || f > 40) {
      x = xEnd;
      y = yEnd;
      vx = vy = 0;
      status = 0;
    }
  } else if (status == 2) {
    // Flies to its picker, then leaves the map.
    const int dx = xEnd - x, dy = yEnd - y;
    x += dx / 3 != 0 ? dx / 3 : dx;
    y += dy / 3 != 0 ? dy / 3 : dy;
    if ((std::abs(dx) < 4 && std::abs(dy) < 4) || ++f > 30) {
      for (const auto& i : GameScr::vItemMap) {
        if (i.get() == this) {
          const std::shared_ptr<ItemMap> self = i;  // keeps this alive until the end
          GameScr::vItemMap.removeElement(self);
          return;
        }
      }
    }
  }
}

void ItemMap::paint(mGraphics& g) {
  // Reduced graphics draw satellites as outlines, or leave them out.
  if (!template_ || GameEvents::OnItemMapPaint(*this, g)) return;
  // Lying items bob by one pixel.
  const int bob = status == 0 && count % 20 >= 10 ? -1 : 0;
  SmallImage::drawSmallImage(g, template_->iconID, x, y + bob, mGraphics::TRANS_NONE,
                             mGraphics::BOTTOM | mGraphics::HCENTER);
}

}  // namespace CLIENT_NS
