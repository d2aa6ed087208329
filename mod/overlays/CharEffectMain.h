#pragma once
// Not yet built: the focused character's information. Only the calls the game
// event hooks make, which do nothing yet.

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class CharEffectMain {
 public:
  // The catalogue's switch (the bar itself is not built yet).
  static inline bool isEnabled = false;
  static void setState(bool value) { isEnabled = value; }
  static void Init() {}
  static void Update() {}
  static void Paint(mGraphics&) {}
};

}  // namespace CLIENT_NS
