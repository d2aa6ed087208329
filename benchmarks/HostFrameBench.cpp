// One host frame (one fixed step, the frame calls, one repaint) with both
// tabs logged in and standing on their map, with either tab shown; each
// instance's own share of such a frame, shown and hidden; and the host's
// share (an empty frame started and presented).
#include "benchmarks/Bench.h"
#include "benchmarks/probes/BenchProbe.h"
#include "platform/Renderer.h"

namespace {

using benchsupport::FrameCounters;

void settle(benchsupport::TwoTabs& tabs) {
  tabs.framesUntil([] { return false; }, 10);
}

// Argument: the shown tab (1 or 2).
void BM_HostFrame(benchmark::State& state) {
  auto* tabs = benchsupport::twoTabs(state);
  if (!tabs) return;
  const int shown = static_cast<int>(state.range(0));
  tabs->show(shown - 1);
  settle(*tabs);
  FrameCounters counters(state);
  for (auto _ : state) tabs->hostFrame();
  counters.stop();
  state.SetLabel(shown == 1 ? "tab 1 shown" : "tab 1 hidden");
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HostFrame)->ArgName("shown")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Arguments: the instance (1 or 2) and whether it is the shown one. The
// shown instance's frame includes starting and presenting the host's frame,
// which only the shown instance draws into.
void BM_InstanceFrame(benchmark::State& state) {
  auto* tabs = benchsupport::twoTabs(state);
  if (!tabs) return;
  const int instance = static_cast<int>(state.range(0));
  const bool shown = state.range(1) != 0;
  tabs->show(shown ? instance - 1 : 2 - instance);
  settle(*tabs);
  auto frame = instance == 1 ? Game1::bench::frame : Game2::bench::frame;
  platform::Renderer& renderer = tabs->engine().renderer();
  FrameCounters counters(state);
  for (auto _ : state) {
    if (shown) renderer.beginFrame();
    frame();
    if (shown) renderer.endFrame();
  }
  counters.stop();
  state.SetLabel(std::string("instance ") + std::to_string(instance) + (shown ? " shown" : " hidden"));
  tabs->serve();
}
BENCHMARK(BM_InstanceFrame)
    ->ArgNames({"instance", "shown"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({2, 1})
    ->Args({2, 0})
    ->Unit(benchmark::kMicrosecond);

// Starting and presenting an empty host frame: what a shown instance's frame
// costs beyond its own drawing (compare BM_InstanceFrame with shown:1).
void BM_PresentOnly(benchmark::State& state) {
  auto* tabs = benchsupport::twoTabs(state);
  if (!tabs) return;
  platform::Renderer& renderer = tabs->engine().renderer();
  for (auto _ : state) {
    renderer.beginFrame();
    renderer.endFrame();
  }
}
BENCHMARK(BM_PresentOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
