// The route search over a generated 300-map graph: the search the travel
// controller runs before every trip, against the plain scan it stands for.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "benchmarks/probes/TravelProbe.h"

namespace {

constexpr uint32_t kSeed = 20261229;
constexpr int kMaps = 300;
constexpr int kMenuLinks = 300;

// 64 seeded start and destination pairs, taken in turn.
std::vector<std::pair<int, int>> pairs() {
  std::mt19937 rng(kSeed);
  std::uniform_int_distribution<int> map(0, kMaps - 1);
  std::vector<std::pair<int, int>> out(64);
  for (auto& p : out) p = {map(rng), map(rng)};
  return out;
}

template <int (*Search)(int, int)>
void runSearches(benchmark::State& state) {
  Game1::bench::travelGraph(kSeed, kMaps, kMenuLinks);
  const auto ps = pairs();
  size_t i = 0;
  int64_t found = 0;
  for (auto _ : state) {
    const auto [from, to] = ps[i++ % ps.size()];
    const int length = Search(from, to);
    benchmark::DoNotOptimize(length);
    found += length > 0 ? 1 : 0;
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

void BM_FindWay(benchmark::State& state) { runSearches<Game1::bench::travelFindWay>(state); }
void BM_FindWayScan(benchmark::State& state) { runSearches<Game1::bench::travelScanWay>(state); }

BENCHMARK(BM_FindWay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindWayScan)->Unit(benchmark::kMicrosecond);

}  // namespace
