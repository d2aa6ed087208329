#pragma once
// Not yet built: the waiting box. Only what a restart, the menu, the canvas
// and the characters use.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class InfoDlg {
 public:
  static void hide() {}
  static void showWait() {}
  static void update() {}
  static void paint(mGraphics&) {}
  static inline bool isShow = false;
};

}  // namespace CLIENT_NS
