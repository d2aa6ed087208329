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

// Reports, per iteration, the log lines written and the allocations made
// on the benchmark's thread while it lives.
class FrameCounters {
 public:
  explicit FrameCounters(benchmark::State& state)
      : state_(state), lines_(TwoTabs::logLines()), allocations_(threadAllocations()) {}
  ~FrameCounters() {
    const auto perIteration = [](int64_t n) {
      return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
    };
    state_.counters["log_lines"] = perIteration(TwoTabs::logLines() - lines_);
    state_.counters["allocs"] = perIteration(threadAllocations() - allocations_);
  }

 private:
  benchmark::State& state_;
  int64_t lines_;
  int64_t allocations_;
};

}  // namespace benchsupport
