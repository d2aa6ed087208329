#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// A point in canvas pixels.
class Position {
 public:
  int x = 0;
  int y = 0;
};

}  // namespace CLIENT_NS
