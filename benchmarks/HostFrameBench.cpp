// One host frame (one fixed step, the frame calls, one repaint) with both
// tabs logged in and standing on their map in front of the stand-in
// scenery, with either tab shown and 0, 16 or 64 other characters in view;
// each instance's own share of such a frame, shown and hidden; and the
// host's share (an empty frame started and presented). proc_cpu_us is what
// the player pays: the CPU time of the whole process per frame.
#include "benchmarks/Bench.h"
#include "benchmarks/probes/BenchProbe.h"
#include "platform/Renderer.h"

#include <cstdint>
#include <string>

namespace {

using benchsupport::FrameCounters;

constexpr int32_t kFirstId = 300;

void settle(benchsupport::TwoTabs& tabs) {
  tabs.framesUntil([] { return false; }, 10);
}

// Spread over the view (the camera starts at the map's left edge).
int inView(int i) { return 40 + (i * 29) % 440; }

// Argument: the other characters standing in view of the shown tab 1.
void BM_ShownFrame(benchmark::State& state) {
  auto* tabs = benchsupport::twoTabs(state);
  if (!tabs) return;
  const int n = static_cast<int>(state.range(0));
  tabs->show(0);
  if (!tabs->addOthers(0, n, kFirstId, inView)) {
    state.SkipWithError("the characters did not arrive");
    return;
  }
  settle(*tabs);
  FrameCounters counters(state);
  for (auto _ : state) tabs->hostFrame();
  counters.stop();
  tabs->removeOthers(0, n, kFirstId);
}
BENCHMARK(BM_ShownFrame)
    ->ComputeStatistics("min", benchsupport::least)
    ->ArgName("others")
    ->Arg(0)
    ->Arg(16)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);

// The same with the mod's character list (disciples shown) and target bar
// on, the target bar naming the first of the others.
void BM_ShownFrameOverlays(benchmark::State& state) {
  auto* tabs = benchsupport::twoTabs(state);
  if (!tabs) return;
  const int n = static_cast<int>(state.range(0));
  tabs->show(0);
  if (!tabs->addOthers(0, n, kFirstId, inView) || !Game1::bench::showOverlays(true, kFirstId)) {
    state.SkipWithError("the characters did not arrive");
    return;
  }
  settle(*tabs);
  FrameCounters counters(state);
  for (auto _ : state) tabs->hostFrame();
  counters.stop();
  Game1::bench::showOverlays(false, 0);
  tabs->removeOthers(0, n, kFirstId);
}
BENCHMARK(BM_ShownFrameOverlays)
    ->ComputeStatistics("min", benchsupport::least)
    ->ArgName("others")
    ->Arg(16)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);

// The same with the renderer's cached scenery layer off: every frame draws
// the scenery again, as frames did before the layer was kept.
void BM_ShownFrameUncached(benchmark::State& state) {
  auto* tabs = benchsupport::twoTabs(state);
  if (!tabs) return;
  tabs->engine().renderer().setLayerCache(false);
  BM_ShownFrame(state);
  tabs->engine().renderer().setLayerCache(true);
}
BENCHMARK(BM_ShownFrameUncached)->ArgName("others")->Arg(0)->Arg(16)->Unit(benchmark::kMicrosecond);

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

// Arguments: the instance (1 or 2), whether it is the shown one, and the
// other characters in its view. The shown instance's frame includes
// starting and presenting the host's frame, which only the shown instance
// draws into.
void BM_InstanceFrame(benchmark::State& state) {
  auto* tabs = benchsupport::twoTabs(state);
  if (!tabs) return;
  const int instance = static_cast<int>(state.range(0));
  const bool shown = state.range(1) != 0;
  const int others = static_cast<int>(state.range(2));
  tabs->show(shown ? instance - 1 : 2 - instance);
  if (!tabs->addOthers(instance - 1, others, kFirstId, inView)) {
    state.SkipWithError("the characters did not arrive");
    return;
  }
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
  tabs->removeOthers(instance - 1, others, kFirstId);
}
BENCHMARK(BM_InstanceFrame)
    ->ArgNames({"instance", "shown", "others"})
    ->Args({1, 1, 16})
    ->Args({1, 0, 16})
    ->Args({2, 1, 16})
    ->Args({2, 0, 16})
    ->Unit(benchmark::kMicrosecond);

// Starting and presenting an empty host frame: what a shown instance's frame
// costs beyond its own drawing (compare BM_InstanceFrame with shown:1).
void BM_PresentOnly(benchmark::State& state) {
  auto* tabs = benchsupport::twoTabs(state);
  if (!tabs) return;
  platform::Renderer& renderer = tabs->engine().renderer();
  FrameCounters counters(state);
  for (auto _ : state) {
    renderer.beginFrame();
    renderer.endFrame();
  }
  counters.stop();
}
BENCHMARK(BM_PresentOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
