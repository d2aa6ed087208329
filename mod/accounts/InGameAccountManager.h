#pragma once
// Not yet built: the in-game account manager. Only the calls the game event
// hooks make, which do nothing yet.

#include <cstdint>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class InGameAccountManager {
 public:
  // No account list yet: nothing is ever selected.
  static bool SelectedAccount() { return false; }
  static void AddUserAoToAccountManager() {}
  static void OnStart() {}
  static void OnCloseAndPause() {}
  static void UpdateSizeAndPos() {}
  // Copies the own character and disciple into the selected account when
  // it is of the server given; no account records are kept yet.
  static void SnapshotSelectedAccount(const std::string&, uint16_t) {}
};

}  // namespace CLIENT_NS
