#pragma once
// Not yet built: the sound manager. Only what start-up calls and the
// account-deletion flag.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class SoundMn {
 public:
  static SoundMn& gI() {
    static SoundMn instance;
    return instance;
  }
  static inline bool IsDelAcc = false;
  void loadSound(int) {}
  void stopAll() {}
};

}  // namespace CLIENT_NS
