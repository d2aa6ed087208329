#pragma once
// Not yet built: the disciple's training. Only its chat command, which logs
// once and does nothing.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class AutoTrainPet {
 public:
  static void ToggleAutoTrainPet();
};

}  // namespace CLIENT_NS
