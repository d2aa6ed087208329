#include "client/world/Small.h"

#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS {

Small::Small(std::shared_ptr<Image> image, int iconId) : img(std::move(image)), id(iconId) {}

void Small::paint(mGraphics& g, int transform, int x, int y, int anchor) {
  if (!img) return;
  g.drawRegion(img.get(), 0, 0, img->getWidth(), img->getHeight(), transform, x, y, anchor);
}

void Small::paint(mGraphics& g, int transform, int f, int x, int y, int w, int h, int anchor, bool) {
  if (!img || img->w <= 1) return;
  g.drawRegion(img.get(), 0, f * h, w, h, transform, x, y, anchor);
}

}  // namespace CLIENT_NS
