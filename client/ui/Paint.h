#pragma once
// Not yet built: frame painters. Only what start-up calls.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Paint {
 public:
  static void loadbg() {}
};

}  // namespace CLIENT_NS
