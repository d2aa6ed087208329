// The grid A* finder that walking travel searches every in-map path with, on
// a fixed 100 x 50 room with three walls: corner to corner through the middle
// gaps, and a winding crossing that ends at the 2000-cell limit.
#include <benchmark/benchmark.h>

#include "platform/GridPathFinder.h"
#include "tests/support/AsciiGrid.h"

namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 50;

void searchCornerToCorner(benchmark::State& state, testsupport::WallGaps gaps) {
  const auto grid = testsupport::asciiGrid(testsupport::threeWallRoom(kWidth, kHeight, gaps));
  platform::GridPathFinder finder(grid.cells, grid.width, grid.height);
  platform::GridPathOptions options;
  options.punishDirectionChange = true;
  size_t cells = 0;
  for (auto _ : state) {
    const auto path = finder.FindPath({0, 0}, {kWidth - 1, kHeight - 1}, options);
    cells = path.size();
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["cells"] = static_cast<double>(cells);
  state.counters["examined"] = finder.examined();
}

void BM_GridPathCornerToCorner(benchmark::State& state) { searchCornerToCorner(state, testsupport::WallGaps::Middle); }
void BM_GridPathSearchLimit(benchmark::State& state) {
  searchCornerToCorner(state, testsupport::WallGaps::AlternateEnds);
}

BENCHMARK(BM_GridPathCornerToCorner)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridPathSearchLimit)->Unit(benchmark::kMicrosecond);

}  // namespace
