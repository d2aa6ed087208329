#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// The mod menu's "skip the spaceship" switch. It is shown and stored like
// every other switch; nothing in the client acts on it yet.
class SpaceshipSkip {
 public:
  static inline bool isEnabled = false;
};

}  // namespace CLIENT_NS
