#pragma once
// Not yet built: the in-game panel. Only what start-up, the back key and the
// sound manager's lists use.
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Panel {
 public:
  static void loadBg() {}
  static inline std::vector<std::string> strTool;     // tool page rows
  static inline std::vector<std::string> strCauhinh;  // option page rows
  void hide() { isShow = false; }
  bool isShow = false;
};

}  // namespace CLIENT_NS
