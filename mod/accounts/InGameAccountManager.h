#pragma once
// Not yet built: the in-game account manager. Only the calls the game event
// hooks make, which do nothing yet.

#include "client/core/Tab.h"

namespace CLIENT_NS {

class InGameAccountManager {
 public:
  static void OnStart() {}
  static void OnCloseAndPause() {}
  static void UpdateSizeAndPos() {}
};

}  // namespace CLIENT_NS
