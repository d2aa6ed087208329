#pragma once
// Not yet built: the focused character's information. Only the calls the game
// event hooks make, which do nothing yet.

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class CharEffectMain {
 public:
  static void Init() {}
  static void Update() {}
  static void Paint(mGraphics&) {}
};

}  // namespace CLIENT_NS
