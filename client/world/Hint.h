#pragma once
// Not yet built: hints. Only what a restart clears and the map-exit labels set.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Hint {
 public:
  static inline bool isShow = false;
  static inline bool isPaint = false;
};

}  // namespace CLIENT_NS
