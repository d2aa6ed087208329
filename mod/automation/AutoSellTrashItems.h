#pragma once
// Not yet built: selling unwanted items. Only its chat commands, which log
// once and do nothing.
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class AutoSellTrashItems {
 public:
  static void ToggleAutoSell();
  static void AddKeptItem(int16_t id);
  static void RemoveKeptItem(int16_t id);
  static void ViewKeptItems();

  // ---- called by the game event hooks (not built yet: they do nothing) ----
  static void Update() {}
  static inline bool IsRunning = false;
};

}  // namespace CLIENT_NS
