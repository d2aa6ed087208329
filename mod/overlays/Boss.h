#pragma once
// Not yet built: the boss list and boss hunt. Only the zone-list check the
// canvas's OK dialog asks.
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Boss {
 public:
  // True when the boss hunt takes the text (a zone list it asked for).
  static bool HandleZoneOKDlg(const std::string& /*text*/) { return false; }
};

}  // namespace CLIENT_NS
