#pragma once
// Not yet built: the new-account questing. Only the calls the game event
// hooks make, which do nothing yet.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class AutoTrainNewAccount {
 public:
  static inline bool isEnabled = false;
  static void Update() {}
};

}  // namespace CLIENT_NS
