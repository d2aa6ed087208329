#pragma once
// Not yet built: the teleport-to-player menu. Only its chat command and
// hotkey, which log once and do nothing.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class TeleportMenuMain {
 public:
  static void ShowMenu();

  // ---- called by the game event hooks (not built yet: they do nothing) ----
  static void SaveData() {}
  static void Update() {}
};

}  // namespace CLIENT_NS
