#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// Actions handed to the main thread, run once per frame in queue order.
class MainThreadDispatcher {
 public:
  using Action = std::function<void()>;

  // Any thread. An empty action is ignored.
  static void Dispatch(Action action);
  // Main thread, once per frame: runs what was queued before the call, each
  // action under its own guard; actions queued meanwhile wait a frame.
  static void update();
  // How many actions wait for the next update.
  static size_t waiting();

 private:
  static inline std::mutex mutex_;
  static inline std::deque<Action> Queue;
};

}  // namespace CLIENT_NS
