// The hidden instance's frame (its logic tick and its GUI pass, which
// dispatches what arrived) while its world server keeps N other characters
// of its zone walking to and fro.
#include <chrono>
#include <cstdint>
#include <thread>

#include "benchmarks/Bench.h"
#include "benchmarks/probes/BenchProbe.h"
#include "tests/app/probes/InstanceProbe.h"

namespace {

using benchsupport::FrameCounters;

constexpr int32_t kFirstId = 100;

int homeX(int i) { return 96 + (i * 37) % 480; }

// Argument: the number of other characters. One iteration is half a second
// of game time: the server gives every character a new target (outside the
// timing, until the receive thread has queued the batch), then the hidden
// instance runs 25 frames: the first dispatches the batch, the characters
// walk in the following ones.
constexpr int kTicksPerBatch = 25;

void BM_HiddenTick(benchmark::State& state) {
  auto* tabs = benchsupport::twoTabs(state);
  if (!tabs) return;
  const int n = static_cast<int>(state.range(0));
  tabs->show(1);  // tab 1 hidden
  auto& world = tabs->world(0);
  if (!tabs->addOthers(0, n, kFirstId, homeX)) {
    state.SkipWithError("the characters did not arrive");
    return;
  }

  const auto queued = std::chrono::milliseconds(10);
  int64_t arrived = 0;
  bool out = false;
  FrameCounters counters(state);
  for (auto _ : state) {
    counters.pause();
    out = !out;
    const int dx = out ? 48 : 0;
    for (int i = 0; i < n; ++i) world.movePlayer(kFirstId + i, homeX(i) + dx, benchsupport::kGroundY);
    std::this_thread::sleep_for(queued);
    counters.resume();
    for (int t = 0; t < kTicksPerBatch; ++t) Game1::bench::frame();
    counters.pause();
    for (int i = 0; i < n; ++i) arrived += Game1::probe::charX(kFirstId + i) == homeX(i) + dx ? 1 : 0;
    counters.resume();
  }
  counters.stop();
  state.SetItemsProcessed(state.iterations() * kTicksPerBatch * n);  // character updates
  state.counters["per_tick"] = benchmark::Counter(kTicksPerBatch, benchmark::Counter::kIsIterationInvariantRate |
                                                                      benchmark::Counter::kInvert);
  // Characters at their new target after the batch's frames (n when every move was applied).
  state.counters["arrived"] = benchmark::Counter(static_cast<double>(arrived), benchmark::Counter::kAvgIterations);

  tabs->removeOthers(0, n, kFirstId);
  tabs->serve();
}
BENCHMARK(BM_HiddenTick)
    ->ArgName("others")
    ->Arg(0)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
