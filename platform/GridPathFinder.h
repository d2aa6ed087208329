#pragma once
#include <cstdint>
#include <span>
#include <vector>

// A* search over a grid of cells, each blocked (0) or free (any other value).
//
// How a search goes, fixed so that the same grid always gives the same path:
// - Moves go to the four neighbours (eight with diagonals on), tried in the
//   order right, down, left, up (then the four diagonals). A step costs 1
//   (diagonal steps too); with the turn penalty on, a step whose heading
//   differs from the heading its cell was reached with costs 1 more.
// - The estimate is the Manhattan distance (the larger of the two distances
//   with diagonals on); with weighting on, a step costs the value of the cell
//   entered instead of 1.
// - The open list is ordered by lower f, then lower h, then the entry made
//   first. A cell counts as examined when it is taken off the open list; the
//   search gives up, with no path, when it would examine more than
//   searchLimit cells. A closed cell is never opened again.
// - The start cell is always treated as free. A start or destination off the
//   grid, a blocked destination, or a grid whose size does not match its
//   cells give no path. A start that is the destination gives that one cell.
namespace platform {

struct GridPoint {
  int x = 0;  // column
  int y = 0;  // row
  friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

struct GridPathOptions {
  static constexpr int kDefaultSearchLimit = 2000;
  bool diagonals = false;
  bool punishDirectionChange = false;
  bool weighted = false;
  int searchLimit = kDefaultSearchLimit;
};

class GridPathFinder {
 public:
  // cells: width x height values, row by row (index y * width + x). The
  // finder keeps a view: the cells must outlive it.
  GridPathFinder(std::span<const uint16_t> cells, int width, int height);

  // The cells from start to destination, both included; empty when there is
  // no path within the search limit.
  std::vector<GridPoint> FindPath(GridPoint start, GridPoint destination, const GridPathOptions& options = {});

  // Cells examined by the last search.
  int examined() const { return examined_; }

 private:
  bool inside(GridPoint p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }

  std::span<const uint16_t> cells_;
  int width_;
  int height_;
  int examined_ = 0;
};

}  // namespace platform
