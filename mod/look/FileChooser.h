#pragma once
// Not yet built: the file chooser. Only the calls the game event hooks make,
// which do nothing yet.

#include "client/core/Tab.h"

namespace CLIENT_NS {

class FileChooser {
 public:
  static void Update() {}
};

}  // namespace CLIENT_NS
