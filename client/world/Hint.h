#pragma once
// Not yet built: hints. Only what a restart clears.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Hint {
 public:
  static inline bool isShow = false;
};

}  // namespace CLIENT_NS
