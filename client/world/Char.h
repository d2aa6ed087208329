#pragma once
// Not yet built: characters. Only what the canvas keys, the pad, the menu and
// a restart use.
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/ChatPopup.h"

namespace CLIENT_NS {

class Char {
 public:
  static constexpr int A_JUMP = 3;
  static Char& myCharz() {
    static Char me;
    return me;
  }
  static void clearMyChar() {}
  // The bubble of the focused NPC.
  static inline std::shared_ptr<ChatPopup> chatPopup;
  bool isAttack = false;
  int statusMe = 5;
};

}  // namespace CLIENT_NS
