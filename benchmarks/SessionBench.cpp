// One session's sustained intake: the scripted server writes a stream of
// small messages (character moves) to tab 1's connection through the
// loopback socket as fast as the socket takes them, and the hidden instance
// runs its frames (one each millisecond) until the stream's last message,
// which takes the character away, has been dispatched.
#include <chrono>
#include <cstdint>
#include <thread>

#include "benchmarks/Bench.h"
#include "benchmarks/probes/BenchProbe.h"

namespace {

using benchsupport::FrameCounters;
using testsupport::Bytes;

constexpr int32_t kMover = 500;
constexpr int kMessages = 20000;
constexpr int kFramesPerWrite = 250;
constexpr auto kWaitLimit = std::chrono::seconds(60);

int home(int) { return 200; }

// The stream: kMessages - 1 moves to and fro, then the removal.
void stream(testsupport::TestServer::Client& client) {
  Bytes chunk;
  for (int i = 0; i < kMessages - 1; ++i) {
    const Bytes f = client.encodeFrame(testsupport::worldcmd::PLAYER_MOVE,
                                       testsupport::playerMove(kMover, 200 + (i % 2) * 40, benchsupport::kGroundY));
    chunk.insert(chunk.end(), f.begin(), f.end());
    if ((i + 1) % kFramesPerWrite == 0) {
      client.sendRaw(chunk);
      chunk.clear();
    }
  }
  const Bytes last = client.encodeFrame(testsupport::worldcmd::PLAYER_REMOVE, testsupport::playerRemove(kMover));
  chunk.insert(chunk.end(), last.begin(), last.end());
  client.sendRaw(chunk);
}

void BM_SessionMessages(benchmark::State& state) {
  auto* tabs = benchsupport::twoTabs(state);
  if (!tabs) return;
  tabs->show(1);  // tab 1 hidden
  testsupport::TestServer::Client& client = tabs->world(0).client();
  FrameCounters counters(state);
  for (auto _ : state) {
    counters.pause();
    const bool added = tabs->addOthers(0, 1, kMover, home);
    const int before = Game1::bench::charsInMap();
    counters.resume();
    if (!added) {
      state.SkipWithError("the character did not arrive");
      break;
    }
    std::thread server(stream, std::ref(client));
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    while (Game1::bench::charsInMap() == before && std::chrono::steady_clock::now() < deadline) {
      Game1::bench::frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server.join();
    if (Game1::bench::charsInMap() == before) {
      state.SkipWithError("the stream did not arrive in time");
      break;
    }
  }
  counters.stop();
  state.SetItemsProcessed(state.iterations() * kMessages);  // messages
}
BENCHMARK(BM_SessionMessages)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
