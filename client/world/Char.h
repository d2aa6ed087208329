#pragma once
// Not yet built: characters. Only what the canvas keys and a restart use.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char {
 public:
  static Char& myCharz() {
    static Char me;
    return me;
  }
  static void clearMyChar() {}
  bool isAttack = false;
};

}  // namespace CLIENT_NS
