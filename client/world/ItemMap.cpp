#include "client/world/ItemMap.h"

#include <cstdlib>

#include "client/core/GameCanvas.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTemplates.h"

namespace CLIENT_NS {

ItemMap::ItemMap(int owner, int16_t id, int16_t itemTemplateID, int px, int py, int16_t /*range: not drawn*/)
    : itemMapID(id), template_(ItemTemplates::get(itemTemplateID)), x(px), y(py), xEnd(px), yEnd(py), playerId(owner) {}

ItemMap::ItemMap(int16_t id, int16_t itemTemplateID, int px, int py, int toX, int toY)
    : itemMapID(id), template_(ItemTemplates::get(itemTemplateID)), x(px), y(py), xEnd(toX), yEnd(toY) {
  status = 1;
  vy = -6;
  vx = (toX - px) / 12;
}

void ItemMap::setPoint(int toX, int toY) {
  xEnd = toX;
  yEnd = toY;
  status = 2;
  f = 0;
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
  if (!template_) return;
  // Lying items bob by one pixel.
  const int bob = status == 0 && count % 20 >= 10 ? -1 : 0;
  SmallImage::drawSmallImage(g, template_->iconID, x, y + bob, mGraphics::TRANS_NONE,
                             mGraphics::BOTTOM | mGraphics::HCENTER);
}

}  // namespace CLIENT_NS
