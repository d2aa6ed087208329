/*
 * Finds a route over a grid with an A* search. A cell of 0 blocks; other values are the cost of
 * entering the cell when weighted is set. FindPath() takes the most promising entry from the
 * queue, closes its cell and offers its neighbours a cheaper way in, until the goal is taken or
 * the queue or the search limit runs out. Cells are handled by index, y * width + x.
 */
#include "platform/GridPathFinder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <queue>

namespace platform {
namespace {

struct Step {
  int dx;
  int dy;
};
// Right, down, left, up, then the diagonals.
constexpr std::array<Step, 8> kSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
constexpr int kStraightSteps = 4;
constexpr int8_t kNoHeading = -1;
constexpr int kTurnPenalty = 1;

struct OpenEntry {
  int f;
  int h;
  uint32_t order;  // entries made earlier win ties
  int g;
  int cell;
};

// priority_queue keeps the largest on top: "greater" is the one that loses.
struct Loses {
  bool operator()(const OpenEntry& a, const OpenEntry& b) const {
    if (a.f != b.f) return a.f > b.f;
    if (a.h != b.h) return a.h > b.h;
    return a.order > b.order;
  }
};

// Counts the fewest steps left: from (0,0) to (3,2) it is 5, or 3 with diagonals. A step costs at
// least 1, so this never overrates the way left.
int estimate(GridPoint a, GridPoint b, bool diagonals) {
  const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
  return diagonals ? std::max(dx, dy) : dx + dy;
}

}  // namespace

GridPathFinder::GridPathFinder(std::span<const uint16_t> cells, int width, int height)
    : cells_(cells), width_(width), height_(height) {}

std::vector<GridPoint> GridPathFinder::FindPath(GridPoint start, GridPoint destination,
                                                const GridPathOptions& options) {
  examined_ = 0;
  if (width_ <= 0 || height_ <= 0 || cells_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
    return {};
  }
  if (!inside(start) || !inside(destination)) return {};
  const auto index = [this](GridPoint p) { return p.y * width_ + p.x; };
  const int goal = index(destination);
  // Only the destination is tested for 0; a start on a blocked cell may still leave it.
  if (cells_[static_cast<size_t>(goal)] == 0) return {};
  if (start == destination) return {start};

  const size_t count = cells_.size();
  std::vector<int> g(count, INT_MAX);
  std::vector<int> parent(count, -1);
  std::vector<int8_t> heading(count, kNoHeading);
  std::vector<bool> closed(count, false);
  std::priority_queue<OpenEntry, std::vector<OpenEntry>, Loses> open;
  uint32_t order = 0;

  const int first = index(start);
  g[static_cast<size_t>(first)] = 0;
  const int h0 = estimate(start, destination, options.diagonals);
  open.push({h0, h0, order++, 0, first});
  const int steps = options.diagonals ? static_cast<int>(kSteps.size()) : kStraightSteps;

  while (!open.empty()) {
    const OpenEntry top = open.top();
    open.pop();
    const auto at = static_cast<size_t>(top.cell);
    if (closed[at] || top.g != g[at]) continue;  // a stale entry: the cell has a better one
    // The start and the goal count too: a limit of 5 gives up when a sixth cell comes up.
    if (examined_ >= options.searchLimit) return {};
    ++examined_;
    closed[at] = true;
    if (top.cell == goal) {
      std::vector<GridPoint> path;
      for (int c = goal; c != -1; c = parent[static_cast<size_t>(c)]) path.push_back({c % width_, c / width_});
      std::reverse(path.begin(), path.end());
      return path;
    }
    const GridPoint here{top.cell % width_, top.cell / width_};
    for (int s = 0; s < steps; ++s) {
      const GridPoint next{here.x + kSteps[s].dx, here.y + kSteps[s].dy};
      if (!inside(next)) continue;
      const auto to = static_cast<size_t>(index(next));
      const uint16_t value = cells_[to];
      if (value == 0 || closed[to]) continue;
      int cost = options.weighted ? value : 1;
      // The first step is free of the penalty, as the start has no heading. Afterwards, in an
      // unweighted search, going straight costs 1 and turning 2.
      if (options.punishDirectionChange && heading[at] != kNoHeading && heading[at] != s) cost += kTurnPenalty;
      const int ng = top.g + cost;
      if (ng >= g[to]) continue;
      g[to] = ng;
      parent[to] = top.cell;
      heading[to] = static_cast<int8_t>(s);
      const int h = estimate(next, destination, options.diagonals);
      // The queue cannot change an entry in place, so a better way in is pushed as a new entry and
      // the old one is skipped when it surfaces.
      open.push({ng + h, h, order++, ng, static_cast<int>(to)});
    }
  }
  return {};
}

}  // namespace platform
