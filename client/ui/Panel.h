#pragma once
// Not yet built: the in-game panel. Only what start-up, the back key and the
// sound manager's lists and the menu use.
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/ChatPopup.h"

namespace CLIENT_NS {

class Panel {
 public:
  static void loadBg() {}
  static inline std::vector<std::string> strTool;     // tool page rows
  static inline std::vector<std::string> strCauhinh;  // option page rows
  void hide() { isShow = false; }
  bool isShow = false;
  // The panel's speech bubble (item details and the like).
  std::shared_ptr<ChatPopup> cp;
};

}  // namespace CLIENT_NS
