#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// Not yet built: only the dispatch pause flag. Filled in with the dispatcher.
class Controller {
 public:
  // While set, the sessions leave received messages waiting.
  static inline bool isStopReadMessage = false;
};

}  // namespace CLIENT_NS
