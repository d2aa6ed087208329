#pragma once
#include <cstdint>

// Engine time: frame counter, frame deltas, the fixed logic step and the time
// scale (application-wide settings), frame-rate settings and the clocks.
namespace platform {

// Source of wall-clock and steady time; tests install a fake.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t utcMillis() = 0;     // milliseconds since 1970-01-01 UTC
  virtual int64_t steadyMillis() = 0;  // monotonic milliseconds, arbitrary origin
};

namespace Time {

int frameCount();             // frames started since the engine began
double time();                // scaled seconds since the engine began
float deltaTime();            // scaled seconds of the current frame
float unscaledDeltaTime();    // real seconds of the current frame
double fixedTime();           // scaled seconds at the current fixed step

float fixedDeltaTime();       // length of one fixed logic step, scaled seconds
void setFixedDeltaTime(float seconds);
float timeScale();
void setTimeScale(float scale);
float maximumDeltaTime();     // a long frame is cut to this before fixed steps
void setMaximumDeltaTime(float seconds);

int targetFrameRate();        // <= 0: as fast as possible
void setTargetFrameRate(int fps);
int vSyncCount();             // 0 off, 1 every refresh
void setVSyncCount(int count);

// Thread-safe clocks.
int64_t utcMillis();
int64_t steadyMillis();
// nullptr restores the system clock. The clock must outlive its use.
void setClock(Clock* clock);

// Engine side: advances the frame; resets everything for a new engine.
void beginFrame(float unscaledSeconds);
void advanceFixed();
void reset();

}  // namespace Time
}  // namespace platform
