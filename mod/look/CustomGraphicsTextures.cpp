// Pictures made from pictures: scaled, mirrored, cut to a circle, with
// rounded corners.
#include <algorithm>
#include <string>
#include <utility>
#include <cmath>
#include <cstdint>
#include <vector>

#include "mod/look/CustomGraphics.h"
#include "platform/GameError.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"

namespace CLIENT_NS {

namespace {

constexpr uint32_t kClear = 0x00000000u;
// Grey at half of each channel, 127.5 rounded to even.
constexpr uint32_t kRingGrey = 0xFF808080u;

// The memory copy of a picture the toolbox changes in place.
platform::Texture& writable(const std::shared_ptr<platform::Texture>& texture, const char* what) {
  // The null check has to come first, since the next line already uses the texture. A render
  // target is refused because its pixels are held by the renderer and not in a memory copy.
  platform::Texture& t = platform::need(texture, what);
  if (t.isTarget()) throw GameError(std::string(what) + " is a render target");
  return t;
}

// A new picture of the same size whose pixel (x, y) is the source's at
// from(x, y, w, h); null for no texture.
template <class From>
std::shared_ptr<platform::Texture> mirrored(const std::shared_ptr<platform::Texture>& texture, From from) {
  if (!texture) return nullptr;
  const int w = texture->width(), h = texture->height();
  const auto src = texture->pixels();
  // The loops index by w and h, so a pixel list of another length gives null instead of a read
  // outside it.
  if (src.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return nullptr;
  std::vector<uint32_t> out(src.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto [sx, sy] = from(x, y, w, h);
      // Both lists are stored row by row. from must return a point inside w x h, as its result is
      // not checked.
      out[static_cast<size_t>(y) * w + x] = src[static_cast<size_t>(sy) * w + sx];
    }
  }
  auto flipped = platform::Texture::fromPixels(w, h, out);
  // A new texture doesn't take over the source's smoothing by itself, so it is copied.
  if (flipped) flipped->setSmooth(texture->smooth());
  return flipped;
}

}  // namespace

std::shared_ptr<platform::Texture> CustomGraphics::Resize(const std::shared_ptr<platform::Texture>& texture, int width,
                                                          int height) {
  platform::Renderer* renderer = platform::Renderer::current();
  if (!texture || width <= 0 || height <= 0 || !renderer) return nullptr;
  const auto target = platform::Texture::createTarget(width, height);
  if (!target) throw GameError("no render target of " + std::to_string(width) + " x " + std::to_string(height));
  std::vector<uint32_t> argb;
  {
    // The block ends the scope before the new texture is made, so the former target is back in
    // force even when the check below throws.
    platform::Renderer::TargetScope into(*renderer, target.get());
    // Starts from full transparency, so nothing but the source's content can end up in the result.
    renderer->clear({0, 0, 0, 0});
    renderer->copyTexture(*texture, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    // Has to happen inside the scope: readPixels is given no target and reads the one in force.
    argb = renderer->readPixels({0, 0, width, height});
  }
  auto out = platform::Texture::fromPixels(width, height, argb);
  if (!out) throw GameError("the resized picture could not be read back");
  out->setSmooth(texture->smooth());
  return out;
}

std::shared_ptr<platform::Texture> CustomGraphics::FlipTextureHorizontally(
    const std::shared_ptr<platform::Texture>& texture) {
  // For a width of 4, columns 0, 1, 2, 3 take their pixels from 3, 2, 1, 0.
  return mirrored(texture, [](int x, int y, int w, int) { return std::pair{w - 1 - x, y}; });
}

std::shared_ptr<platform::Texture> CustomGraphics::FlipTextureVertically(
    const std::shared_ptr<platform::Texture>& texture) {
  return mirrored(texture, [](int x, int y, int, int h) { return std::pair{x, h - 1 - y}; });
}

const std::shared_ptr<platform::Texture>& CustomGraphics::CropToCircle(
    const std::shared_ptr<platform::Texture>& textureToCrop, int borderThickness, bool isApply) {
  platform::Texture& t = writable(textureToCrop, "textureToCrop");
  const int w = t.width();
  // The loops below use w for rows and columns alike, so any other height would break the
  // indexing.
  if (w != t.height()) throw GameError("textureToCrop isn't a square texture!");
  const int cx = w / 2, cy = w / 2;
  const double outside = w * 0.5 - 1;
  // For width 100 and thickness 3 the limits are 49 and 46: pixels from 49 on are cleared, those
  // from 46 up to 49 become grey and the rest keep their colour. Thickness 0 makes both limits
  // equal, so no ring appears.
  const double ring = outside - borderThickness;
  std::vector<uint32_t> px = t.pixels();
  for (int y = 0; y < w; ++y) {
    for (int x = 0; x < w; ++x) {
      const double d = getDistance(cx, cy, x, y);
      uint32_t& p = px[static_cast<size_t>(y) * w + x];
      // The outer limit is tested first, because those pixels pass the ring's test as well.
      if (d >= outside) {
        p = kClear;
      } else if (d >= ring) {
        p = kRingGrey;
      }
    }
  }
  // The source itself changes, so every holder of this texture sees the cut picture.
  t.writePixels(px);
  if (isApply) t.upload();
  // This is the caller's own pointer by reference, so a caller who passes a temporary must copy
  // the result and not keep the reference.
  return textureToCrop;
}

const std::shared_ptr<platform::Texture>& CustomGraphics::RoundCorner(const std::shared_ptr<platform::Texture>& texture,
                                                                      int radius) {
  platform::Texture& t = writable(texture, "texture");
  const int w = t.width(), h = t.height();
  // Comes after the checks, so a missing texture or a render target fails for any radius.
  if (radius <= 0) return texture;
  struct Corner {
    int x0, y0, cx, cy;
  };
  // The right and bottom centres mirror the left and top ones (pixel x
  // mirrors to w - 1 - x), so the four corners are cut alike.
  const int right = w - 1 - radius, bottom = h - 1 - radius;
  // For width 20 and radius 5 the centres are 5 and 14, so columns 0 and 19 are both 5 away.
  const Corner corners[] = {
      {0, 0, radius, radius},
      {0, h - radius, radius, bottom},
      {w - radius, 0, right, radius},
      {w - radius, h - radius, right, bottom},
  };
  for (const Corner& c : corners) {
    // The bounds are clamped because a radius above the picture's size would reach outside: with
    // width 4 and radius 6 the right square starts at -2 and is cut to columns 0 to 3.
    for (int y = std::max(c.y0, 0); y < std::min(c.y0 + radius, h); ++y) {
      for (int x = std::max(c.x0, 0); x < std::min(c.x0 + radius, w); ++x) {
        // Pixels exactly radius away stay: for radius 5, (1, 2) is 4 and 3 from (5, 5), distance
        // 5, and is kept, while (0, 0) at about 7.07 is cleared.
        if (getDistance(c.cx, c.cy, x, y) > radius) t.setPixel(x, y, kClear);
      }
    }
  }
  return texture;
}

double CustomGraphics::getDistance(int x1, int y1, int x2, int y2) {
  // 64-bit squares: far-apart points would overflow a 32-bit sum.
  const int64_t dx = static_cast<int64_t>(x1) - x2, dy = static_cast<int64_t>(y1) - y2;
  // A difference of 50000 alone squares to 2,500,000,000, above the 32-bit limit.
  return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

}  // namespace CLIENT_NS
