// The dispatch path of the hidden instance: decoding and applying a batch of
// character-move messages for N characters of its zone, as the GUI pass does
// with what the receive thread queued; and the same from the bytes a socket
// gives (the server's framing through the key stream), decoded by the
// session's frame reader.
#include <cstdint>
#include <string>
#include <vector>

#include "benchmarks/Bench.h"
#include "benchmarks/probes/BenchProbe.h"

namespace {

using benchsupport::FrameCounters;
using benchsupport::RawMessage;
using testsupport::Bytes;

constexpr int32_t kFirstId = 200;

RawMessage raw(int8_t command, const Bytes& bytes) {
  return {command, std::vector<int8_t>(bytes.begin(), bytes.end())};
}

int homeX(int i) { return 96 + (i * 29) % 480; }

std::vector<RawMessage> moves(int n, int dx) {
  std::vector<RawMessage> batch;
  for (int i = 0; i < n; ++i) {
    batch.push_back(raw(testsupport::worldcmd::PLAYER_MOVE,
                        testsupport::playerMove(kFirstId + i, homeX(i) + dx, benchsupport::kGroundY)));
  }
  return batch;
}

// N characters in the zone of the hidden instance 1, added through the
// dispatcher; the messages that take them away again. Empty when they did
// not all arrive (the benchmark is then skipped).
std::vector<RawMessage> fillZone(benchmark::State& state, int n) {
  std::vector<RawMessage> adds, removes;
  for (int i = 0; i < n; ++i) {
    testsupport::PlayerSpec p;
    p.id = kFirstId + i;
    p.name = "mover" + std::to_string(i);
    p.x = homeX(i);
    p.y = benchsupport::kGroundY;
    adds.push_back(raw(testsupport::worldcmd::PLAYER_ADD, p.bytes()));
    removes.push_back(raw(testsupport::worldcmd::PLAYER_REMOVE, testsupport::playerRemove(p.id)));
  }
  const int before = Game1::bench::charsInMap();
  Game1::bench::dispatch(adds);
  if (Game1::bench::charsInMap() != before + n) {
    state.SkipWithError("the characters were not added");
    Game1::bench::dispatch(removes);
    return {};
  }
  return removes;
}

// Argument: the batch size, one message per character.
void BM_DispatchMoves(benchmark::State& state) {
  auto* tabs = benchsupport::twoTabs(state);
  if (!tabs) return;
  const int n = static_cast<int>(state.range(0));
  tabs->show(1);  // tab 1 hidden
  const auto removes = fillZone(state, n);
  if (removes.empty()) return;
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

// The moves of every character of the zone as the server writes them: its
// framing, then the key stream from position 0. A batch's length is a
// multiple of the key's, so every batch starts at key position 0 again.
Bytes wireMoves(int n, int dx, const Bytes& key) {
  Bytes wire;
  for (int i = 0; i < n; ++i) {
    const Bytes f = testsupport::serverFrame(testsupport::worldcmd::PLAYER_MOVE,
                                             testsupport::playerMove(kFirstId + i, homeX(i) + dx, benchsupport::kGroundY));
    wire.insert(wire.end(), f.begin(), f.end());
  }
  size_t pos = 0;
  testsupport::applyKey(wire, key, pos);
  return wire;
}

// Argument: the characters of the zone; each iteration moves every one of
// them (one small message each), decoded from the wire and dispatched.
void BM_DecodeDispatch(benchmark::State& state) {
  auto* tabs = benchsupport::twoTabs(state);
  if (!tabs) return;
  const int n = static_cast<int>(state.range(0));
  tabs->show(1);  // tab 1 hidden
  const Bytes key = testsupport::KeySpec{.rawKey = {0x11, 0x22, 0x33, 0x44}}.stream();
  const Bytes there = wireMoves(n, 48, key), back = wireMoves(n, 0, key);
  if (there.size() % key.size() != 0) {
    state.SkipWithError("a batch must fill whole key cycles");
    return;
  }
  const auto removes = fillZone(state, n);
  if (removes.empty()) return;
  bool out = false;
  int64_t dispatched = 0;
  FrameCounters counters(state);
  for (auto _ : state) {
    out = !out;
    dispatched += Game1::bench::dispatchWire(out ? there : back, key);
  }
  counters.stop();
  if (dispatched != state.iterations() * n) state.SkipWithError("frames were lost");
  state.SetItemsProcessed(dispatched);  // messages
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(there.size()));
  Game1::bench::dispatch(removes);
  tabs->framesUntil([] { return false; }, 5);
}
BENCHMARK(BM_DecodeDispatch)->ArgName("zone")->Arg(16)->Arg(64)->Arg(256)->Arg(1024);

}  // namespace
