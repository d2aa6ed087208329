#pragma once
// Not yet built: the timed-effect record of a character. Only what every
// character makes first, and the flags the effect durations read. Filled in
// with the information overlays.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class CharEffectTime {
 public:
  CharEffectTime() = default;
  // The own character holds the character in place / has hypnotised it.
  bool isTiedByMe = false;
  bool isHypnotizedByMe = false;
};

}  // namespace CLIENT_NS
