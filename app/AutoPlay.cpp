/*
 * Tries the current tab's Play button on every update and moves on only after a press succeeds, so
 * a refused try is repeated next time.
 */
#include "app/AutoPlay.h"

#include <mutex>

#include "app/InstanceRegistry.h"
#include "app/Management.h"

void AutoPlay::update() {
  if (done()) return;
  ClientInstance* instance = InstanceRegistry::get(Management::tabTypes[static_cast<size_t>(next_)]);
  if (!instance) return;
  {
    std::lock_guard lock(instance->worldLock());
    if (!instance->pressPlay()) return;
  }
  ++next_;
  // After the first press next_ is 1 and that tab is shown; after the second, done() holds and
  // index 0 returns.
  Management::ChangeTab(done() ? 0 : next_);
}
