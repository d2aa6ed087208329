#pragma once
// Not yet built: the pop-up menu. Only what start-up and the back key use.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Menu {
 public:
  static void loadBg() {}
  bool showMenu = false;
  void doCloseMenu() { showMenu = false; }
};

}  // namespace CLIENT_NS
