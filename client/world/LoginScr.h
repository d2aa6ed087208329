#pragma once
// Not yet built: the login screen. Only what a restart clears.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class LoginScr {
 public:
  static inline bool isContinueToLogin = false;
};

}  // namespace CLIENT_NS
