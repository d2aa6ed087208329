#pragma once
// Not yet built: the Vietnamese typing method. Only the calls the game event
// hooks make, which do nothing yet.

#include "client/core/Tab.h"

namespace CLIENT_NS {

class VietnameseInput {
 public:
  static void ShowMenu() {}
  static void LoadData() {}
  static void SaveData() {}
};

}  // namespace CLIENT_NS
