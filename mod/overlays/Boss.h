#pragma once
// Not yet built: the boss list and hunt. Only the pop-up hand-off, which
// takes nothing yet.
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Boss {
 public:
  // Whether the boss hunt takes the pop-up text (then no dialogue shows).
  static bool HandleZonePopupMessage(const std::string&) { return false; }
};

}  // namespace CLIENT_NS
