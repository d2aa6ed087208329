#pragma once
// Not yet built: monsters. Only what the attack request reads and the
// position and size the effects and arrows read.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Mob {
 public:
  int mobId = 0;
  bool isMobMe = false;  // a creature summoned by a character
  int x = 0, y = 0;
  int w = 0, h = 0;
};

}  // namespace CLIENT_NS
