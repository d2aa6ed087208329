/*
 * Carries actions from other threads to the main one through a queue guarded by a mutex, which is
 * held only while the queue is touched.
 */
#include "mod/foundation/MainThreadDispatcher.h"

#include <string>
#include <vector>

#include "platform/GameError.h"
#include "platform/Log.h"

namespace CLIENT_NS {

void MainThreadDispatcher::Dispatch(Action action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  Queue.push_back(std::move(action));
}

size_t MainThreadDispatcher::waiting() {
  std::lock_guard lock(mutex_);
  return Queue.size();
}

void MainThreadDispatcher::update() {
  std::vector<Action> local;
  {
    std::lock_guard lock(mutex_);
    if (!Queue.empty()) {
      // Moved out first so that actions run unlocked: one that calls Dispatch would otherwise
      // block on the mutex its own thread holds.
      local.assign(std::make_move_iterator(Queue.begin()), std::make_move_iterator(Queue.end()));
      Queue.clear();
    }
  }
  for (Action& action : local) {
    if (!action) continue;
    try {
      action();
    } catch (const GameError& e) {
      platform::Log::error(std::string("MainThreadDispatcher: ") + e.what());
    }
  }
}

}  // namespace CLIENT_NS
