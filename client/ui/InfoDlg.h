#pragma once
// Not yet built: the waiting box. Only what a restart and the characters use.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class InfoDlg {
 public:
  static void hide() {}
  static void showWait() {}
  static inline bool isShow = false;
};

}  // namespace CLIENT_NS
