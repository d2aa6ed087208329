#pragma once
// Not yet built: automatic travel. The re-entry of the current map and the
// capsule switches.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class VexaZivi {
 public:
  // Enters the current map again (a plain arrival) and tells the server it
  // is loaded.
  static void FixBlackScreen();

  // ---- capsule switches (VexaZiviCapsule.cpp)
  // Travel may use the normal capsule (193) or the special one (194) for a
  // step of a route.
  static inline bool isUseCapsuleNormal = false;
  static inline bool isUseCapsuleVip = true;
  // The switch is on, the own character is alive and carries that capsule.
  static bool CanUseCapsuleNormal();
  static bool CanUseCapsuleVip();

  // ---- chat commands and hotkey (not built yet: they log once) ----
  static void ToggleUseCapsuleVip();
  static void ToggleUseCapsuleNormal();
  static void ShowZiviMenu();
};

}  // namespace CLIENT_NS
