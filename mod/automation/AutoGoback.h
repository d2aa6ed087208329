#pragma once
// Not yet built: the return after death. Only its chat command, which logs
// once and does nothing.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class AutoGoback {
 public:
  static void ToggleGoBack();
};

}  // namespace CLIENT_NS
