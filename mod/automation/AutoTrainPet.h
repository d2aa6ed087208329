#pragma once
// Not yet built: the disciple's training. Only its chat command, which logs
// once and does nothing.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class AutoTrainPet {
 public:
  // The catalogue's modes (the training itself is not built yet).
  static inline int Mode = 0;
  static inline int ModeAttackWhenNeeded = 0;
  static void SetState(int mode) { Mode = mode; }
  static void SetAttackState(int mode) { ModeAttackWhenNeeded = mode; }
  static void ToggleAutoTrainPet();

  // ---- called by the game event hooks (not built yet: they do nothing) ----
  static void Update() {}
};

}  // namespace CLIENT_NS
