#pragma once
// Not yet built: web requests of the server-list and login screens.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Net {
 public:
  static void update() {}
};

}  // namespace CLIENT_NS
