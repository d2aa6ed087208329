#pragma once
// Not yet built: automatic travel. Only the re-entry of the current map.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class VexaZivi {
 public:
  // Enters the current map again (a plain arrival) and tells the server it
  // is loaded.
  static void FixBlackScreen();
};

}  // namespace CLIENT_NS
