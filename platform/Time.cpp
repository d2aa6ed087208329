/*
 * Keeps the frame and fixed-step times in one file-level State, which beginFrame and advanceFixed
 * move forward and the getters read. The elapsed seconds come from the caller, not from the clocks
 * here. State has no lock, so its functions must not run concurrently with a writer; only the
 * clock pointer is atomic.
 */
#include "platform/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace platform::Time {
namespace {

class SystemClock final : public Clock {
 public:
  int64_t utcMillis() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
  int64_t steadyMillis() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

SystemClock systemClock;
// Holds a bare pointer and owns nothing, so replacing a clock does not destroy it.
std::atomic<Clock*> clockSource{&systemClock};

struct State {
  int frameCount = 0;
  double time = 0;
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int targetFrameRate = -1;
  int vSyncCount = 1;
};
State state;

}  // namespace

int frameCount() { return state.frameCount; }
double time() { return state.time; }
float deltaTime() { return state.deltaTime; }
float unscaledDeltaTime() { return state.unscaledDeltaTime; }
double fixedTime() { return state.fixedTime; }
float fixedDeltaTime() { return state.fixedDeltaTime; }
// The floor keeps the step above zero, so advanceFixed always has a positive length to add.
void setFixedDeltaTime(float seconds) { state.fixedDeltaTime = std::max(seconds, 0.0001f); }
float timeScale() { return state.timeScale; }
void setTimeScale(float scale) { state.timeScale = std::max(scale, 0.0f); }
float maximumDeltaTime() { return state.maximumDeltaTime; }
void setMaximumDeltaTime(float seconds) { state.maximumDeltaTime = std::max(seconds, 0.0001f); }
int targetFrameRate() { return state.targetFrameRate; }
void setTargetFrameRate(int fps) { state.targetFrameRate = fps; }
int vSyncCount() { return state.vSyncCount; }
void setVSyncCount(int count) { state.vSyncCount = std::clamp(count, 0, 4); }

int64_t utcMillis() { return clockSource.load()->utcMillis(); }
int64_t steadyMillis() { return clockSource.load()->steadyMillis(); }
void setClock(Clock* clock) { clockSource.store(clock ? clock : &systemClock); }

void beginFrame(float unscaledSeconds) {
  state.frameCount += 1;
  state.unscaledDeltaTime = unscaledSeconds;
  // The cut comes before the scale: a frame of 0.5 s at the default maximum and a scale of 2 gives
  // about 0.667, not 1. unscaledDeltaTime keeps the full 0.5.
  state.deltaTime = std::min(unscaledSeconds, state.maximumDeltaTime) * state.timeScale;
  state.time += state.deltaTime;
}

void advanceFixed() { state.fixedTime += state.fixedDeltaTime; }

// Settings such as timeScale return to their defaults along with the counters. The installed clock
// lies outside State and stays.
void reset() {
  const State fresh;
  state = fresh;
}

}  // namespace platform::Time
