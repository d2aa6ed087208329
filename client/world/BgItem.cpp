/*
 * Looks up scenery pictures by image id in a shared cache and paints the map's placed items layer
 * by layer. Painting only reads the cache, so a picture has to be put there first, as imageOf
 * does.
 */
#include "client/world/BgItem.h"

#include "client/core/GameCanvas.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/TileMap.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {

std::shared_ptr<Image> BgItem::imageOf(int idImage) {
  const std::string key = std::to_string(idImage);
  if (imgNew.containsKey(key)) return imgNew.get(key);
  if (mGraphics::zoomLevel < 2) return nullptr;
  // At zoom 2, image 15 is read from the record "2bgItem15".
  auto img = Image::fromRecord(std::to_string(mGraphics::zoomLevel) + "bgItem" + key);
  // A failed load is not stored, so the next call tries again.
  if (img) imgNew.put(key, img);
  return img;
}

void BgItem::paintLayers(mGraphics& g, int fromLayer, int toLayer) {
  for (const auto& item : TileMap::vCurrItem) {
    // Both layer bounds are included.
    if (item && item->layer >= fromLayer && item->layer <= toLayer) item->paint(g);
  }
}

void BgItem::paint(mGraphics& g) const {
  if (GameEvents::OnBgItemPaint()) return;
  const auto img = imgNew.get(std::to_string(idImage));
  if (!img) return;
  const int left = x + dx, top = y + dy;
  // Only what reaches into the view.
  if (left >= GameScr::cmx + GameCanvas::w || top >= GameScr::cmy + GameCanvas::h ||
      left + img->getWidth() <= GameScr::cmx || top + img->getHeight() <= GameScr::cmy) {
    return;
  }
  g.drawImage(img, left, top, mGraphics::TOP | mGraphics::LEFT);
}

}  // namespace CLIENT_NS
