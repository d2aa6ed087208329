#pragma once
// Not yet built: exits of the map. Only the exit rectangle the characters
// test. Filled in with the tile map.
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Waypoint {
 public:
  int16_t minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool isEnter = false;
  bool isOffline = false;
};

}  // namespace CLIENT_NS
