#pragma once
// Not yet built: weather effects behind the map. Only the list a return to
// the login road empties and the tick and layers the game screen runs; they
// show nothing yet.
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class BackgroudEffect {
 public:
  static inline MyVector<std::shared_ptr<BackgroudEffect>> vBgEffect;
  static void updateEff() {}
  // Behind the tiles, behind the world and in front of it.
  static void paintBehindTileAll(mGraphics&) {}
  static void paintBackAll(mGraphics&) {}
  static void paintFrontAll(mGraphics&) {}
};

}  // namespace CLIENT_NS
