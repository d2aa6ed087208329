#pragma once
// Not yet built: sound playback. Only what the host calls.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Sound {
 public:
  static void stopAllBg() {}
};

}  // namespace CLIENT_NS
