#pragma once
// Not yet built: the automatic healing beans. Only its chat commands (and
// the chat line's "ad"/"adhp" shortcut), which log once and do nothing.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class AutoPean {
 public:
  static void ToggleAutoEat();
  static void SetHpThreshold(int hp);
  static void SetKiThreshold(int ki);

  // ---- called by the game event hooks (not built yet: they do nothing) ----
  static void Update() {}
};

}  // namespace CLIENT_NS
