#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// A cell of the current map's grid: a pixel coordinate divided by the tile
// size.
struct Tile {
  int x = 0;
  int y = 0;
  friend bool operator==(const Tile&, const Tile&) = default;
};

}  // namespace CLIENT_NS
