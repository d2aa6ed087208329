#pragma once
// Not yet built: the message sender's main-thread hand-off.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class SMS {
 public:
  static void update() {}
};

}  // namespace CLIENT_NS
