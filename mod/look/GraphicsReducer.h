#pragma once
// Not yet built: the reduced map drawing. Only the calls the game event hooks
// make, which do nothing yet.

#include "client/core/Tab.h"

namespace CLIENT_NS {

class GraphicsReducer {
 public:
  static void InitializeTileMap(bool) {}
};

}  // namespace CLIENT_NS
