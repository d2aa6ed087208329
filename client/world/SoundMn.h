#pragma once
// Not yet built: the sound manager. Only what start-up, commands and the menu
// call.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class SoundMn {
 public:
  static SoundMn& gI() {
    static SoundMn instance;
    return instance;
  }
  void loadSound(int) {}
  void stopAll() {}
  void buttonClick() {}
  void buttonClose() {}
  void openMenu() {}
};

}  // namespace CLIENT_NS
