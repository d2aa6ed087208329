#pragma once
// What the fuzz targets share: a private application folder per process, the
// one headless engine, inputs cut into messages, and the product's expected
// failure told apart from findings.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/GameError.h"

namespace platform {
class Engine;
}

namespace fuzzsupport {

// Once per process, before anything else: TWINTAB_HOME in a fresh temporary
// folder removed at exit, SDL's offscreen video and dummy audio, the calling
// thread as the client's main thread, a reported fault fatal, the log
// silenced (TWINTAB_FUZZ_LOG=1 keeps it, for reading a crash).
void prepareProcess();

// What a target's process needs beyond prepareProcess; each target defines
// it (LLVMFuzzerInitialize, in TargetEntry.cpp, calls both).
void setUpTarget();

// The process's headless engine, made on first use and kept to the end.
platform::Engine& engine();

// One message of an input.
struct Piece {
  int8_t command = 0;
  std::vector<int8_t> payload;
};

// Cuts an input into messages: the command byte, a 2-byte big-endian length
// and the payload; a length past the end takes what is left. At most
// maxCount messages; the rest of the input is not used.
std::vector<Piece> messages(std::span<const uint8_t> data, size_t maxCount);
// The input form of one message, as messages reads it.
std::vector<uint8_t> encodeMessage(int8_t command, std::span<const uint8_t> payload);

// The input as signed bytes, as the readers take them.
std::vector<int8_t> signedBytes(std::span<const uint8_t> data);

// Runs fn as a guard point does: GameError is the readers' way to refuse
// bad bytes and ends the step; anything else escapes and is a finding.
template <class Fn>
void refusing(Fn&& fn) {
  try {
    fn();
  } catch (const GameError&) {
  }
}

// Stops the process with a finding when a property of the code fails.
void require(bool holds, const char* what);

}  // namespace fuzzsupport
