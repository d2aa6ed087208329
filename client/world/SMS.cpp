/*
 * Counts whole seconds from the millisecond clock, carrying the unfinished part of a second over
 * to later calls.
 */
#include "client/world/SMS.h"

#include "client/core/mSystem.h"

namespace CLIENT_NS {

void SMS::update() {
  const int64_t now = mSystem::currentTimeMillis();
  if (last_ < 0) last_ = now;
  const int64_t whole = (now - last_) / 1000;
  if (whole <= 0) return;
  seconds += static_cast<int>(whole);
  last_ += whole * 1000;
}

}  // namespace CLIENT_NS
