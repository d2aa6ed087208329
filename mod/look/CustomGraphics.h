#pragma once
// The mod's drawing toolbox. Not yet built: the item row painters only, which
// draw nothing.
#include <memory>

#include "client/core/Tab.h"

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
};

}  // namespace CLIENT_NS
