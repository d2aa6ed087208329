#pragma once
// Not yet built: system helpers. Only what start-up calls.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mSystem {
 public:
  static void gcc() {}
};

}  // namespace CLIENT_NS
