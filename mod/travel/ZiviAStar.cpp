/*
 * Rebuilds the grid on each search, passes it to the finder and turns the list of cells into a
 * stack for the walks. Nothing is kept between calls, and the live TileMap is read throughout.
 * Both walks therefore search under the world lock, which keeps the map's size and arrays
 * consistent between BuildGrid and the finder.
 */
#include "mod/travel/ZiviAStar.h"

#include <algorithm>

#include "client/world/TileMap.h"
#include "platform/Log.h"
#include "platform/GridPathFinder.h"

namespace CLIENT_NS {
namespace {

constexpr uint16_t kFree = 1;
constexpr uint16_t kBlocked = 0;
constexpr int kStraightLineSlack = 1;  // |cross product| within this is one line

}  // namespace

bool ZiviAStar::IsTileMapICantEnter(int px, int py) {
  return TileMap::tileTypeAt(px, py, TileMap::T_LEFT) || TileMap::tileTypeAt(px, py, TileMap::T_RIGHT) ||
         TileMap::tileTypeAt(px, py, TileMap::T_BOTTOM);
}

bool ZiviAStar::IsStraightLine(Tile a, Tile b, Tile c) {
  // Twice the triangle's area, in 64 bits. A corner of single steps, (0,0) (1,0) (1,1), gives 1
  // and counts as a line; (0,0) (2,0) (2,1) gives 2 and does not.
  const long long cross = static_cast<long long>(a.x) * (b.y - c.y) + static_cast<long long>(b.x) * (c.y - a.y) +
                          static_cast<long long>(c.x) * (a.y - b.y);
  return cross >= -kStraightLineSlack && cross <= kStraightLineSlack;
}

std::vector<uint16_t> ZiviAStar::BuildGrid() {
  const int w = TileMap::tmw, h = TileMap::tmh;
  if (w <= 0 || h <= 0) return {};
  const size_t cells = static_cast<size_t>(w) * static_cast<size_t>(h);
  if (TileMap::maps.size() < cells || TileMap::types.size() < cells) return {};
  std::vector<uint16_t> grid(cells, kFree);
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      const size_t at = static_cast<size_t>(i) * static_cast<size_t>(w) + static_cast<size_t>(j);
      if (TileMap::maps[at] == 0) continue;
      const int px = j * TileMap::size, py = i * TileMap::size;
      if (TileMap::tileTypeAt(px, py, TileMap::T_TOP) || IsTileMapICantEnter(px, py)) grid[at] = kBlocked;
    }
  }
  return grid;
}

void ZiviAStar::Smooth(std::vector<Tile>& path) {
  // The cast comes before the subtraction, so fewer than three points give a negative k and no
  // pass. Going down, an erase at k + 1 shifts only points already handled.
  for (int k = static_cast<int>(path.size()) - 3; k >= 0; --k) {
    const auto at = static_cast<size_t>(k);
    if (IsStraightLine(path[at], path[at + 1], path[at + 2])) path.erase(path.begin() + k + 1);
  }
}

ZiviAStar::Path ZiviAStar::FindPath(Tile start, Tile destination) {
  static_assert(TileMap::size > 0, "cells are pixels divided by the tile size");
  const std::vector<uint16_t> grid = BuildGrid();
  if (grid.empty()) {
    platform::Log::warning("zivi: no tile grid to search a path on");
    return {};
  }
  platform::GridPathFinder finder(grid, TileMap::tmw, TileMap::tmh);
  platform::GridPathOptions options;
  options.punishDirectionChange = true;
  const auto cells = finder.FindPath({start.x, start.y}, {destination.x, destination.y}, options);
  if (cells.empty()) return {};
  std::vector<Tile> path;
  path.reserve(cells.size());
  for (const auto& c : cells) path.push_back({c.x, c.y});
  Smooth(path);
  // Smooth never erases index 0, so this is still the start cell. The reversal puts the next cell
  // at the vector's back, which is the stack's top.
  path.erase(path.begin());
  std::reverse(path.begin(), path.end());
  return Path(std::move(path));
}

}  // namespace CLIENT_NS
