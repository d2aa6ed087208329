#pragma once
// Not yet built: hints. Only what a restart clears and what the canvas calls.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class Hint {
 public:
  static inline bool isShow = false;
  static void update() {}
  static void paint(mGraphics&) {}
};

}  // namespace CLIENT_NS
