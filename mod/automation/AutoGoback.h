#pragma once
// Not yet built: the return after death. Only its chat command, which logs
// once and does nothing.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class AutoGoback {
 public:
  static void ToggleGoBack();

  // ---- called by the game event hooks (not built yet: they do nothing) ----
  static void Update() {}
  static inline bool isGoingBack = false;
};

}  // namespace CLIENT_NS
