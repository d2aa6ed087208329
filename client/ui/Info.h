#pragma once
// Not yet built: the bubble of lines over a character. Only its tick.
// Filled in with the speech bubbles.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Info {
 public:
  void update() {}
};

}  // namespace CLIENT_NS
