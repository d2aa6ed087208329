#pragma once
// Not yet built: the automatic chat's file. Only the calls the game event hooks
// make, which do nothing yet.

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Setup {
 public:
  // Reads the automatic chat file.
  static void loadFile() {}
  // Removes the automatic chat's own lines from the chat history file.
  static void clearStringTrash() {}
};

}  // namespace CLIENT_NS
