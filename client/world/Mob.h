#pragma once
// Not yet built: monsters. Only the position and size the effects and arrows
// read.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Mob {
 public:
  int x = 0, y = 0;
  int w = 0, h = 0;
};

}  // namespace CLIENT_NS
