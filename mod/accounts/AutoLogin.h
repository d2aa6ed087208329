#pragma once
// Not yet built: automatic re-login. Only its switch, which a changed
// password turns off.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class AutoLogin {
 public:
  static inline bool isEnabled = false;
};

}  // namespace CLIENT_NS
