/*
 * Draws one cached icon and counts the sweeps since its last paint, so that an icon no longer
 * drawn drops out of SmallImage::imgNew.
 */
#include "client/world/Small.h"

#include "client/ui/Image.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"

namespace CLIENT_NS {

Small::Small(std::shared_ptr<Image> image, int iconId) : img(std::move(image)), id(iconId) {}

void Small::paint(mGraphics& g, int transform, int x, int y, int anchor) {
  // Stamped before the image check, so an entry still without an image also counts as in use.
  timePaint = timeUpdate;
  if (!img) return;
  g.drawRegion(img.get(), 0, 0, img->getWidth(), img->getHeight(), transform, x, y, anchor);
}

void Small::paint(mGraphics& g, int transform, int f, int x, int y, int w, int h, int anchor, bool) {
  timePaint = timeUpdate;
  if (!img || img->w <= 1) return;
  // Frames are stacked downwards: frame 2 of height 24 starts at y = 48.
  g.drawRegion(img.get(), 0, f * h, w, h, transform, x, y, anchor);
}

void Small::update() {
  ++timeUpdate;
  if (timeUpdate - timePaint <= MAX_UNPAINTED_UPDATES || Char::isCharBodyImageID(id)) return;
  auto& table = SmallImage::imgNew;
  // Empties the slot only if it still holds this very entry, not another one under the same id.
  // The reset may destroy this object, so nothing may touch it afterwards.
  if (table && id >= 0 && static_cast<size_t>(id) < table->size() && (*table)[static_cast<size_t>(id)].get() == this) {
    (*table)[static_cast<size_t>(id)].reset();
  }
}

}  // namespace CLIENT_NS
