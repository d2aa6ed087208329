#pragma once
// Not yet built: timed commands. Only the tick the canvas runs.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Timer {
 public:
  static void update() {}
};

}  // namespace CLIENT_NS
