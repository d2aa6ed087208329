#pragma once
// Not yet built: the mod's image loader. Only the calls the game event hooks
// make, which do nothing yet.

#include "client/core/Tab.h"

namespace CLIENT_NS {

class UIImage {
 public:
  static void OnStart() {}
};

}  // namespace CLIENT_NS
