#pragma once
// Benchmark probes compiled into each instance (CLIENT_NS=Game1 and Game2):
// the instance's own share of a host frame, and the dispatcher fed directly.
#include <cstdint>
#include <span>
#include <vector>

namespace benchsupport {
// One received message: its command and payload.
struct RawMessage {
  int8_t command = 0;
  std::vector<int8_t> payload;
};
}  // namespace benchsupport

#define TWINTAB_DECLARE_BENCH_PROBE(NS)                                                   \
  namespace NS::bench {                                                                   \
  /* The calls the engine makes on the instance's objects in one frame of one fixed   \
     step: the fixed step, the frame call and the repaint pass (which dispatches the     \
     received messages and, on the shown tab, paints), under the world lock. */          \
  void frame();                                                                           \
  /* Decodes and dispatches the messages in order on the main thread's path. */          \
  void dispatch(std::span<const benchsupport::RawMessage> messages);                      \
  /* Takes bytes as a socket gives them (through the key, the running XOR, set on the  \
     first call) into a frame reader and dispatches every whole frame; returns how     \
     many. */                                                                            \
  int dispatchWire(std::span<const uint8_t> bytes, std::span<const uint8_t> key);         \
  int charsInMap();                                                                       \
  /* Characters of the zone with a move target still ahead. */                     \
  int charsWalking();                                                                     \
  /* The mod's character list (disciples shown) and target bar on or off, the own     \
     character's focus on the character focusId (0: none); false when it is not in the \
     zone. */                                                                            \
  bool showOverlays(bool on, int32_t focusId);                                            \
  }

TWINTAB_DECLARE_BENCH_PROBE(Game1)
TWINTAB_DECLARE_BENCH_PROBE(Game2)
