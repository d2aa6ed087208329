#pragma once
#include <atomic>

#include "client/core/Tab.h"
#include "mod/foundation/ThreadActionUpdate.h"

namespace CLIENT_NS {

// Attack sending: while on, every kIntervalMs it attacks the focused monster
// (else the focused character) with the selected skill as soon as that
// skill's cool-down has passed, without moving the character. The worker
// only decides when a pass is due; the pass itself (reading the focus and
// the skill, the request, the skill's use time) runs on the main thread,
// queued to MainThreadDispatcher. A pass still queued when the worker is
// switched off, or restarted, sends nothing.
class AutoSendAttack : public ThreadActionUpdate<AutoSendAttack> {
 public:
  static constexpr int kIntervalMs = 100;

  // Chat command "ak": flips the worker and shows its new state.
  static void toggleAutoAttack();

  // The worker's cycle: queues one pass unless one is still waiting.
  void update(int generation) override;
  // One pass on the main thread, for the worker of generation.
  void attackPass(int generation);

 protected:
  int Interval() override { return kIntervalMs; }

 private:
  std::atomic<bool> passQueued_{false};
};

}  // namespace CLIENT_NS
