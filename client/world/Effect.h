#pragma once
// Not yet built: animation effects. Only what the world objects make, hang
// on characters and draw; they show nothing yet. Filled in with the effects.
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class mGraphics;

class Effect {
 public:
  int effId = 0;
  int typeEff = 0;
  int x = 0, y = 0;
  int layer = 0;
  std::weak_ptr<Char> c;

  Effect(int effId, int x, int y, int layer, int, int) : effId(effId), x(x), y(y), layer(layer) {}
  Effect(int effId, const std::shared_ptr<Char>& c, int layer, int, int) : effId(effId), layer(layer), c(c) {}
  void update() {}
  void paint(mGraphics&) {}
};

}  // namespace CLIENT_NS
