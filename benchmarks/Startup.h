#pragma once
#include <cstdint>

namespace benchsupport {

// The first argument that starts the benchmark program in its start-up
// mode, followed by the CLOCK_MONOTONIC nanoseconds of its spawning and the
// port of the scripted server its server list names.
inline constexpr const char* kStartupChildFlag = "--startup-child";

// The start-up mode (StartupBench.cpp): prints main_ms, engine_ms,
// first_frame_ms, second_frame_ms and server_list_ms; 0 when the first
// frame and the server list were seen.
int runStartupChild(int64_t spawnedNanos, int serverPort);

}  // namespace benchsupport
