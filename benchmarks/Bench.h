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

// Counts the log lines written while it lives, per iteration.
class LogLinesCounter {
 public:
  explicit LogLinesCounter(benchmark::State& state) : state_(state), start_(TwoTabs::logLines()) {}
  ~LogLinesCounter() {
    state_.counters["log_lines"] =
        benchmark::Counter(static_cast<double>(TwoTabs::logLines() - start_), benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  int64_t start_;
};

}  // namespace benchsupport
