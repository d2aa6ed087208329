#pragma once
// Tile paths over the current map for walking travel: the map's grid of free
// and blocked cells searched with the platform's grid A* finder (four-way
// moves, a penalty on turns, at most 2000 examined cells), then smoothed.
#include <stack>
#include <vector>

#include "client/core/Tab.h"
#include "mod/travel/Tile.h"

namespace CLIENT_NS {

class ZiviAStar {
 public:
  using Path = std::stack<Tile, std::vector<Tile>>;

  // The cells to walk through from start to destination, the next one on
  // top; the start cell itself is left out, so a start on the destination
  // gives an empty path. Empty too when there is no path, the grid is empty,
  // or start or destination lie off it.
  static Path FindPath(Tile start, Tile destination);

  // The tile under the pixel blocks the way from the side or from below.
  static bool IsTileMapICantEnter(int px, int py);
  // Three grid points lie on one line (within one unit of the cross product).
  static bool IsStraightLine(Tile a, Tile b, Tile c);

  // The current map's grid, row by row: 1 for a free cell, 0 for a blocked
  // one (a tile that blocks from above, the side or below).
  static std::vector<uint16_t> BuildGrid();
  // Drops the middle point of every three that lie on one line, from the end
  // toward the start.
  static void Smooth(std::vector<Tile>& path);
};

}  // namespace CLIENT_NS
