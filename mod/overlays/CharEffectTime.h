#pragma once
// Not yet built: the timed-effect record of a character. Only what every
// character makes first. Filled in with the information overlays.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class CharEffectTime {
 public:
  CharEffectTime() = default;
};

}  // namespace CLIENT_NS
