#pragma once
// The mod's drawing toolbox: item row markers, pictures made from pictures,
// and immediate drawing.
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"

namespace platform {
class Texture;
}

namespace CLIENT_NS {

class Item;
class Panel;
class mGraphics;

class CustomGraphics {
 public:
  // The upgrade sparkle around an item cell of size w x h centred on x, y.
  static void PaintItemEffectInPanel(mGraphics& g, int x, int y, int w, int h, const std::shared_ptr<Item>& item);
  // The "$" and star markers at the right end of the panel's item row at y.
  static void PaintItemOptions(mGraphics& g, Panel& panel, const std::shared_ptr<Item>& item, int y);
  // A cooldown sector of share value (0 nothing, 1 the full turn) of a w x h
  // box centred on the logical point (x, y), swept clockwise from twelve
  // o'clock, through this client's UIImage; nothing before UIImage::OnStart.
  static void drawCooldownRect(const mGraphics& g, float x, float y, float w, float h, float value,
                               const EngineColor& color);

  // Pictures made from pictures. Each reads every pixel once, on the main
  // thread; a render target's pixels are read back from the renderer.

  // A new width x height picture of the texture's content scaled to it, drawn
  // through a render target (the texture's own smoothing applies). The
  // target and clip in force before are in force again afterwards, also when
  // it fails. Null for no texture, a size of 0 or below, or no renderer; a
  // GameError when the renderer cannot make the target.
  static std::shared_ptr<platform::Texture> Resize(const std::shared_ptr<platform::Texture>& texture, int width,
                                                   int height);
  // New pictures whose pixel (x, y) is the source's (w - 1 - x, y), or
  // (x, h - 1 - y). Null for no texture.
  static std::shared_ptr<platform::Texture> FlipTextureHorizontally(const std::shared_ptr<platform::Texture>& texture);
  static std::shared_ptr<platform::Texture> FlipTextureVertically(const std::shared_ptr<platform::Texture>& texture);
  // Cuts the square texture to a circle: pixels at width / 2 - 1 or more from
  // the centre become transparent, the borderThickness pixels inside that
  // ring opaque grey. Uploaded when isApply. GameError for no texture, a
  // texture that is not square, or a render target.
  static const std::shared_ptr<platform::Texture>& CropToCircle(const std::shared_ptr<platform::Texture>& textureToCrop,
                                                                int borderThickness, bool isApply);
  // Makes the pixels of each radius x radius corner square farther than
  // radius from the square's inner corner transparent, the four corners
  // mirror images of each other. Not uploaded: the
  // caller calls upload(). GameError for no texture or a render target.
  static const std::shared_ptr<platform::Texture>& RoundCorner(const std::shared_ptr<platform::Texture>& texture,
                                                               int radius);
  static double getDistance(int x1, int y1, int x2, int y2);
};

}  // namespace CLIENT_NS
