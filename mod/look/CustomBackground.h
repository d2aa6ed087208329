#pragma once
// Not yet built: the custom game-screen background. Only the calls the game
// event hooks make, which do nothing yet.

#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class CustomBackground {
 public:
  // The catalogue's values (the backgrounds themselves are not built yet).
  static inline bool isEnabled = false;
  static void SetState(bool value) { isEnabled = value; }
  static inline int defaultScaleMode = 0;
  static void setDefaultScaleMode(int mode) { defaultScaleMode = mode; }
  static inline int64_t intervalChangeBg = 0;
  static void ShowMenu() {}
  static void LoadData() {}
  static void SaveData() {}
  static void Update() {}
};

}  // namespace CLIENT_NS
