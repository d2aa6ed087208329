// The dispatch path of the hidden instance: decoding and applying a batch of
// character-move messages for N characters of its zone, as the GUI pass does
// with what the receive thread queued.
#include <cstdint>
#include <vector>

#include "benchmarks/Bench.h"
#include "benchmarks/probes/BenchProbe.h"

namespace {

using benchsupport::FrameCounters;
using benchsupport::RawMessage;

constexpr int32_t kFirstId = 200;
constexpr int kGroundY = 264;

RawMessage raw(int8_t command, const testsupport::Bytes& bytes) {
  return {command, std::vector<int8_t>(bytes.begin(), bytes.end())};
}

std::vector<RawMessage> moves(int n, int dx) {
  std::vector<RawMessage> batch;
  for (int i = 0; i < n; ++i) {
    batch.push_back(raw(testsupport::worldcmd::PLAYER_MOVE,
                        testsupport::playerMove(kFirstId + i, 96 + (i * 29) % 480 + dx, kGroundY)));
  }
  return batch;
}

// Argument: the batch size, one message per character.
void BM_DispatchMoves(benchmark::State& state) {
  auto* tabs = benchsupport::twoTabs(state);
  if (!tabs) return;
  const int n = static_cast<int>(state.range(0));
  tabs->show(1);  // tab 1 hidden
  std::vector<RawMessage> adds, removes;
  for (int i = 0; i < n; ++i) {
    testsupport::PlayerSpec p;
    p.id = kFirstId + i;
    p.name = "mover" + std::to_string(i);
    p.x = 96 + (i * 29) % 480;
    p.y = kGroundY;
    adds.push_back(raw(testsupport::worldcmd::PLAYER_ADD, p.bytes()));
    removes.push_back(raw(testsupport::worldcmd::PLAYER_REMOVE, testsupport::playerRemove(p.id)));
  }
  const int before = Game1::bench::charsInMap();
  Game1::bench::dispatch(adds);
  if (Game1::bench::charsInMap() != before + n) {
    state.SkipWithError("the characters were not added");
    return;
  }
  const std::vector<RawMessage> there = moves(n, 48), back = moves(n, 0);
  bool out = false;
  FrameCounters counters(state);
  for (auto _ : state) {
    out = !out;
    Game1::bench::dispatch(out ? there : back);
  }
  counters.stop();
  state.SetItemsProcessed(state.iterations() * n);  // messages
  Game1::bench::dispatch(removes);
  tabs->framesUntil([] { return false; }, 5);
}
BENCHMARK(BM_DispatchMoves)->ArgName("batch")->Arg(1)->Arg(16)->Arg(64)->Arg(256);

}  // namespace
