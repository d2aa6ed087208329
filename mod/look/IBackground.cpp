/*
 * Fits a texture into a rectangle by scale mode and draws it with the current renderer; the
 * overload without a size passes the screen's width and height to the full one.
 */
#include "mod/look/IBackground.h"

#include <algorithm>

#include "platform/Renderer.h"
#include "platform/Screen.h"
#include "platform/Texture.h"

namespace CLIENT_NS {

void IBackground::DrawScaled(const platform::Texture& texture, int x, int y, int w, int h, int mode) {
  platform::Renderer* r = platform::Renderer::current();
  // Empty sizes leave here, before the texture's width and height are used as divisors.
  if (!r || w <= 0 || h <= 0 || texture.width() <= 0 || texture.height() <= 0) return;
  const platform::Rect src{0, 0, texture.width(), texture.height()};
  const float sx = static_cast<float>(w) / texture.width();
  const float sy = static_cast<float>(h) / texture.height();
  if (mode != ExtensionMethods::SCALE_AND_CROP && mode != ExtensionMethods::SCALE_TO_FIT) {
    r->drawTexture(texture, src, platform::RectF{float(x), float(y), float(w), float(h)});
    return;
  }
  // A 100x50 texture in a 200x200 rectangle has ratios 2 and 4: cropping draws 400x200 from x -
  // 100, fitting draws 200x100 from y + 50.
  const float s = mode == ExtensionMethods::SCALE_AND_CROP ? std::max(sx, sy) : std::min(sx, sy);
  const float dw = texture.width() * s, dh = texture.height() * s;
  const platform::RectF dst{x + (w - dw) / 2, y + (h - dh) / 2, dw, dh};
  if (mode == ExtensionMethods::SCALE_TO_FIT) {
    r->drawTexture(texture, src, dst);
    return;
  }
  // Cropped: what falls outside the rectangle is not drawn.
  const auto oldClip = r->clip();
  const platform::Rect area{x, y, w, h};
  // Intersecting keeps a clip the caller had set in force while this one applies.
  r->setClip(oldClip ? platform::intersect(area, *oldClip) : area);
  r->drawTexture(texture, src, dst);
  r->setClip(oldClip);
}

void IBackground::DrawScaled(const platform::Texture& texture, int x, int y, int mode) {
  DrawScaled(texture, x, y, platform::Screen::width(), platform::Screen::height(), mode);
}

}  // namespace CLIENT_NS
