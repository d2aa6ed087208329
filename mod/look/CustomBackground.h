#pragma once
// Not yet built: the custom game-screen background. Only the calls the game
// event hooks make, which do nothing yet.

#include "client/core/Tab.h"

namespace CLIENT_NS {

class CustomBackground {
 public:
  static void LoadData() {}
  static void SaveData() {}
  static void Update() {}
};

}  // namespace CLIENT_NS
