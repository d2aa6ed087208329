#pragma once
// The mod's drawing toolbox. Not yet built: the item row painters, which draw
// nothing.
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"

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
};

}  // namespace CLIENT_NS
