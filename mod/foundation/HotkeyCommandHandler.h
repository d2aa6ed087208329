#pragma once
// Not yet built: the hotkey commands of the mod layer. No key is bound yet.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class HotkeyCommandHandler {
 public:
  // Runs the command bound to the key code; true when one was bound and run.
  static bool handleHotkey(int /*key*/) { return false; }
};

}  // namespace CLIENT_NS
