#pragma once
// Not yet built: the equipment sets. Only the menu's chat command and
// hotkey, which log once and do nothing.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class SetDo {
 public:
  static void ShowMenu();

  // ---- called by the game event hooks (not built yet: they do nothing) ----
  static void LoadData() {}
  static void SaveData() {}
  static void Update() {}
};

}  // namespace CLIENT_NS
