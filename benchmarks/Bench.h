#pragma once
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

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

// The least of a benchmark's repetitions, reported beside the median
// (->ComputeStatistics("min", benchsupport::least)): on a shared machine the
// least is the figure other work disturbed least.
inline double least(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// Calls of operator new made so far by the calling thread.
int64_t threadAllocations();

// CPU time the whole process (every thread) has used, in microseconds.
inline double processCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

// Counts the log lines written and the allocations made on the benchmark's
// thread, and the CPU time of the whole process, from its making to stop,
// except between pause and resume (which also pause the benchmark's
// timing); stop reports them per iteration. The benchmark's own CPU column
// is its thread's time; proc_cpu_us adds every other thread's (the
// sessions', the scripted servers', any the libraries start).
class FrameCounters {
 public:
  explicit FrameCounters(benchmark::State& state)
      : state_(state), lines_(-TwoTabs::logLines()), allocations_(-threadAllocations()), cpu_(-processCpuMicros()) {}
  void stop() {
    const auto perIteration = [](double n) { return benchmark::Counter(n, benchmark::Counter::kAvgIterations); };
    state_.counters["log_lines"] = perIteration(static_cast<double>(lines_ + TwoTabs::logLines()));
    state_.counters["allocs"] = perIteration(static_cast<double>(allocations_ + threadAllocations()));
    state_.counters["proc_cpu_us"] = perIteration(cpu_ + processCpuMicros());
  }
  void pause() {
    state_.PauseTiming();
    lines_ += TwoTabs::logLines();
    allocations_ += threadAllocations();
    cpu_ += processCpuMicros();
  }
  void resume() {
    lines_ -= TwoTabs::logLines();
    allocations_ -= threadAllocations();
    cpu_ -= processCpuMicros();
    state_.ResumeTiming();
  }

 private:
  benchmark::State& state_;
  int64_t lines_;        // counted so far, less the count at the last start
  int64_t allocations_;
  double cpu_;
};

}  // namespace benchsupport
