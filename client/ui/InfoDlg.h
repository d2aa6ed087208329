#pragma once
// Not yet built: the waiting box. Only what a restart uses.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class InfoDlg {
 public:
  static void hide() {}
  static inline bool isShow = false;
};

}  // namespace CLIENT_NS
