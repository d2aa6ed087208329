#pragma once
// Not yet built: the zone character list. Only the calls the game event hooks
// make, which do nothing yet.

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class ListCharsInMap {
 public:
  // The catalogue's switches (the list itself is not built yet).
  static inline bool isEnabled = false;
  static inline bool isShowPet = false;
  static void setState(bool value) { isEnabled = value; }
  static void setStatePet(bool value) { isShowPet = value; }
  // An overlay painter; takes no room yet.
  static int Paint(int, mGraphics&) { return 0; }
  static void Update() {}
  static bool updateTouch() { return false; }
};

}  // namespace CLIENT_NS
