#pragma once
// Not yet built: automatic re-login. Only its switch, which a changed
// password turns off.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class AutoLogin {
 public:
  static inline bool isEnabled = false;

  // ---- called by the game event hooks (not built yet: they do nothing) ----
  static void Update() {}
  static void OnGameScrUpdate() {}
  static inline bool IsRunning = false;
};

}  // namespace CLIENT_NS
