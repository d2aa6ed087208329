// The account screen's bulk import of pasted text: read, put into the list
// and saved, for 10,000 and 100,000 lines of the help's form; the three
// steps' shares as read_ms, insert_ms and save_ms.
#include <benchmark/benchmark.h>

#include <string>

#include "benchmarks/probes/ImportProbe.h"

namespace {

std::string pasted(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text += "player" + std::to_string(i) + "@mail.vn|secret-" + std::to_string(i * 7919) + "|" +
            std::to_string(i % 3) + "\n";
  }
  return text;
}

void BM_BulkImport(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string text = pasted(lines);
  double readMs = 0, insertMs = 0, saveMs = 0;
  Game1::bench::forgetAccounts();
  for (auto _ : state) {
    const auto times = Game1::bench::importAccounts(text);
    state.PauseTiming();
    Game1::bench::forgetAccounts();
    state.ResumeTiming();
    if (times.imported != lines) {
      state.SkipWithError("not every line was imported");
      break;
    }
    readMs += times.readMs;
    insertMs += times.insertMs;
    saveMs += times.saveMs;
  }
  const auto perIteration = [](double v) { return benchmark::Counter(v, benchmark::Counter::kAvgIterations); };
  state.counters["read_ms"] = perIteration(readMs);
  state.counters["insert_ms"] = perIteration(insertMs);
  state.counters["save_ms"] = perIteration(saveMs);
  state.SetItemsProcessed(state.iterations() * lines);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_BulkImport)->ArgName("lines")->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
