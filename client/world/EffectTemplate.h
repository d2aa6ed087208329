#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// A kind of timed effect that hangs on a character. Type 10 locks the own
// character's keys; types 11 and 12 make a character invisible.
class EffectTemplate {
 public:
  int id = 0;
  int type = 0;
  std::string name;
  int iconId = -1;
};

}  // namespace CLIENT_NS
