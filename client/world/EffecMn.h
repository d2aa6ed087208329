#pragma once
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Effect;
class mGraphics;

// The running animation effects and their paint layers: layer 1 before the
// tiles, 2 between the shadows and the characters, 3 above the NPC names, 4
// by the canvas after the screen. Background effects are painted with the
// scenery's layers instead.
class EffecMn {
 public:
  static inline MyVector<std::shared_ptr<Effect>> vEff;

  static void addEff(std::shared_ptr<Effect> e);
  // Drops the effects that have played their last round, then updates the rest.
  static void update();
  static void removeEff(int id);
  static std::shared_ptr<Effect> getEffById(int id);
  static void paintLayer1(mGraphics& g) { paintLayer(g, 1); }
  static void paintLayer2(mGraphics& g) { paintLayer(g, 2); }
  static void paintLayer3(mGraphics& g) { paintLayer(g, 3); }
  static void paintLayer4(mGraphics& g) { paintLayer(g, 4); }
  // The background effects of scenery layer layerIndex, shifted by (x, y).
  static void paintBackGroundUnderLayer(mGraphics& g, int x, int y, int layerIndex);

 private:
  static void paintLayer(mGraphics& g, int layer);
};

}  // namespace CLIENT_NS
