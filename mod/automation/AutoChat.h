#pragma once
// Not yet built: the chat lines and their file. Only the worker, paced by the
// configured delay, which every cycle reads anew.
#include <atomic>

#include "client/core/Tab.h"
#include "mod/foundation/ThreadActionUpdate.h"

namespace CLIENT_NS {

class AutoChat : public ThreadActionUpdate<AutoChat> {
 public:
  static constexpr int kDefaultDelayMs = 6500;
  static inline std::atomic<int> delayMs{kDefaultDelayMs};
  // Chat command: the automatic-chat menu (not built yet: logs once).
  static void showMenu();

 protected:
  int Interval() override { return delayMs; }
  void update(int) override {}
};

}  // namespace CLIENT_NS
