#pragma once
// Not yet built: the timed yes/no question. Only the painter the canvas calls.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class PopUpYesNo {
 public:
  void paint(mGraphics&) {}
};

}  // namespace CLIENT_NS
