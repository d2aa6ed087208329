#pragma once
// Not yet built: characters. Only what the canvas keys, a restart and the
// option page use.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char {
 public:
  static Char& myCharz() {
    static Char me;
    return me;
  }
  static void clearMyChar() {}
  // Display switches of the option page.
  static inline bool isPaintAura = false;
  static inline bool isPaintAura2 = false;
  static inline bool isPaintHoPhap = true;
  static inline bool isPaintWing = true;
  static inline bool isHideOtherEffects = false;
  bool isAttack = false;
  bool me = false;  // the own character
  bool havePet = true;
};

}  // namespace CLIENT_NS
