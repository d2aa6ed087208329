#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <exception>
#include <string>

#include "benchmarks/TwoTabs.h"

namespace benchsupport {

// The shared set-up, or null (the benchmark is skipped with the reason).
inline TwoTabs* twoTabs(benchmark::State& state) {
  try {
    return &TwoTabs::get();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return nullptr;
  }
}

// Calls of operator new made so far by the calling thread.
int64_t threadAllocations();

// Counts the log lines written and the allocations made on the benchmark's
// thread from its making to stop, except between pause and resume (which
// also pause the benchmark's timing); stop reports them per iteration.
class FrameCounters {
 public:
  explicit FrameCounters(benchmark::State& state)
      : state_(state), lines_(-TwoTabs::logLines()), allocations_(-threadAllocations()) {}
  void stop() {
    const auto perIteration = [](int64_t n) {
      return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
    };
    state_.counters["log_lines"] = perIteration(lines_ + TwoTabs::logLines());
    state_.counters["allocs"] = perIteration(allocations_ + threadAllocations());
  }
  void pause() {
    state_.PauseTiming();
    lines_ += TwoTabs::logLines();
    allocations_ += threadAllocations();
  }
  void resume() {
    lines_ -= TwoTabs::logLines();
    allocations_ -= threadAllocations();
    state_.ResumeTiming();
  }

 private:
  benchmark::State& state_;
  int64_t lines_;        // counted so far, less the count at the last start
  int64_t allocations_;
};

}  // namespace benchsupport
