#pragma once
// Not yet built: the rescue skill. Only the calls the game event hooks make,
// which do nothing yet.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class AutoSkill {
 public:
  static void Update() {}
};

}  // namespace CLIENT_NS
