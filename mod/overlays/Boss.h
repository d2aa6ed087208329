#pragma once
// Not yet built: the boss list and boss hunt. Only the zone-list check the
// canvas's OK dialog asks, the pop-up hand-off and the zone table the game
// screen offers; they take nothing yet.
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class Boss {
 public:
  // True when the boss hunt takes the text (a zone list it asked for).
  static bool HandleZoneOKDlg(const std::string& /*text*/) { return false; }
  // Whether the boss hunt takes the pop-up text (then no dialogue shows).
  static bool HandleZonePopupMessage(const std::string&) { return false; }
  // True when the boss hunt takes the zone table it asked for (then the
  // zone page does not open).
  static bool HandleZoneDataReceived() { return false; }

  // ---- chat commands (not built yet: they log once and do nothing) ----
  static void ToggleBoss();
  static void Test();

  // ---- called by the game event hooks (not built yet: they do nothing) ----
  // The boss list's overlay painter; takes no room yet.
  static int Paint(int, mGraphics&) { return 0; }
  static void Update() {}
  static void AddBoss(const std::string&) {}
  static bool UpdateTouch() { return false; }
};

}  // namespace CLIENT_NS
