#pragma once
// Not yet built: the in-game panel. Only what start-up and the back key use.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Panel {
 public:
  static void loadBg() {}
  void hide() { isShow = false; }
  bool isShow = false;
};

}  // namespace CLIENT_NS
