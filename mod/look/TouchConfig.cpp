#include "mod/look/TouchConfig.h"

#include <cmath>

#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "platform/Texture.h"

namespace CLIENT_NS {

void TouchConfig::DrawScaled(mGraphics& g, const std::shared_ptr<Image>& img, int x, int y, float scale, int anchor) {
  if (!img || !img->texture) return;
  if (!img->texture->smooth()) img->texture->setSmooth(true);
  if (std::fabs(scale - 1.0f) < 0.02f) {
    g.drawImage(img.get(), x, y, anchor);
    return;
  }
  const float w = static_cast<float>(img->getWidth()), h = static_cast<float>(img->getHeight());
  float px = static_cast<float>(x), py = static_cast<float>(y);
  if (anchor == 0 || ((anchor & mGraphics::TOP) && (anchor & mGraphics::LEFT))) {
    px += w / 2;
    py += h / 2;
  } else {
    if (!(anchor & mGraphics::HCENTER)) {
      if (anchor & mGraphics::RIGHT) {
        px -= w / 2;
      } else if (anchor & mGraphics::LEFT) {
        px += w / 2;
      }
    }
    if (!(anchor & mGraphics::VCENTER)) {
      if (anchor & mGraphics::BOTTOM) {
        py -= h / 2;
      } else if (anchor & mGraphics::TOP) {
        py += h / 2;
      }
    }
  }
  g.drawImageScaled(img.get(), px, py, scale);
}

}  // namespace CLIENT_NS
