#pragma once
// Not yet built: the game-data export. Only the menu the mod menu opens.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class GameData {
 public:
  // The export menu (administrators only; the caller checks).
  static void ShowMenu();
};

}  // namespace CLIENT_NS
