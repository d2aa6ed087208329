#pragma once
// Not yet built: monsters. Only what the attack request reads.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Mob {
 public:
  int mobId = 0;
  bool isMobMe = false;  // a creature summoned by a character
};

}  // namespace CLIENT_NS
