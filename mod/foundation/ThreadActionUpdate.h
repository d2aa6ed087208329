#pragma once
#include <atomic>
#include <mutex>
#include <optional>

#include "client/core/Tab.h"
#include "mod/foundation/ThreadAction.h"

namespace CLIENT_NS {

// Base of a background feature T that is switched on and off: while on, its
// worker calls update, pauses Interval ms (read anew every cycle, in sleeps of
// at most 50 ms) and repeats. A switch changes the flag and the generation
// under the start lock; a start retires any worker still running.
template <class T>
class ThreadActionUpdate : public ThreadAction<T> {
 public:
  // The switch, whatever its worker is doing: a worker that ended by an
  // error leaves it on until the next toggle.
  bool IsActing() const override { return isActing_; }

  // On (a fresh worker) or off; no value switches to the other state.
  void toggle(std::optional<bool> value = std::nullopt) {
    std::lock_guard lock(this->threadLock());
    const bool on = value.value_or(!isActing_);
    isActing_ = on;
    if (on) {
      this->startWorkerLocked();
    } else {
      this->cancelAction();
    }
  }

  // The feature's own worker switching it off (its work is done or failed):
  // only while generation is still current, so a stop that loses the race
  // against a newer start leaves that start running. True when it switched.
  bool stopForGeneration(int generation) {
    std::lock_guard lock(this->threadLock());
    if (!this->IsGenerationActive(generation)) return false;
    isActing_ = false;
    this->cancelAction();
    return true;
  }

 protected:
  // The pause between cycles in ms; 0 or less runs the cycles back to back.
  virtual int Interval() = 0;
  // One cycle of the work, on the worker of generation (the one its start
  // drew, which a long cycle passes to its waits).
  virtual void update(int generation) = 0;

 private:
  void action(int generation) final {
    while (isActing_) {
      if (!this->IsGenerationActive(generation)) return;
      update(generation);
      if (!isActing_ || !this->IsGenerationActive(generation)) return;
      this->pauseSlices(generation, Interval(), nullptr);
    }
  }

  std::atomic<bool> isActing_{false};
};

}  // namespace CLIENT_NS
