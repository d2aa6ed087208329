#pragma once
// Not yet built: resource streams. Only the main-thread hand-off.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class DataInputStream {
 public:
  static void update() {}
};

}  // namespace CLIENT_NS
