#pragma once
// Not yet built: automatic travel. Only the re-entry of the current map.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class VexaZivi {
 public:
  // Enters the current map again (a plain arrival) and tells the server it
  // is loaded.
  static void FixBlackScreen();

  // ---- chat commands and hotkey (not built yet: they log once) ----
  static void ToggleUseCapsuleVip();
  static void ToggleUseCapsuleNormal();
  static void ShowZiviMenu();
};

}  // namespace CLIENT_NS
