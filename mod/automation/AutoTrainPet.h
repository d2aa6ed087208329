#pragma once
// Not yet built: the disciple's training. Only its chat command, which logs
// once and does nothing.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class AutoTrainPet {
 public:
  static void ToggleAutoTrainPet();

  // ---- called by the game event hooks (not built yet: they do nothing) ----
  static void Update() {}
};

}  // namespace CLIENT_NS
