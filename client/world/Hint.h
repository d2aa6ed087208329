#pragma once
// Not yet built: hints. Only what a restart clears, what the canvas calls and
// what the map-exit labels set.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class Hint {
 public:
  static inline bool isShow = false;
  static void update() {}
  static void paint(mGraphics&) {}
  static inline bool isPaint = false;
};

}  // namespace CLIENT_NS
