#pragma once
// A small map grid drawn as text for the tile tests: '.' no tile, 'o' a tile
// that blocks nothing, '#' a floor (blocks from above), 'L', 'R', 'B' tiles
// that block from the left, the right and below, 'w' a tile with a bit that
// does not block. clearTextTileMap empties the grid again.
#include <string>
#include <vector>

#include "client/world/TileMap.h"

namespace testsupport {

inline void drawTextTileMap(const std::vector<std::string>& rows) {
  using CLIENT_NS::TileMap;
  TileMap::tmh = static_cast<int>(rows.size());
  TileMap::tmw = static_cast<int>(rows.front().size());
  TileMap::maps.assign(static_cast<size_t>(TileMap::tmw * TileMap::tmh), 0);
  TileMap::types.assign(TileMap::maps.size(), 0);
  for (int y = 0; y < TileMap::tmh; ++y) {
    for (int x = 0; x < TileMap::tmw; ++x) {
      const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      const auto at = static_cast<size_t>(y * TileMap::tmw + x);
      if (c == '.') continue;
      TileMap::maps[at] = 1;
      TileMap::types[at] = c == '#'   ? TileMap::T_TOP
                           : c == 'L' ? TileMap::T_LEFT
                           : c == 'R' ? TileMap::T_RIGHT
                           : c == 'B' ? TileMap::T_BOTTOM
                           : c == 'w' ? TileMap::T_TOPFALL
                                      : 0;
    }
  }
}

inline void clearTextTileMap() {
  using CLIENT_NS::TileMap;
  TileMap::tmw = TileMap::tmh = 0;
  TileMap::maps.clear();
  TileMap::types.clear();
}

}  // namespace testsupport
