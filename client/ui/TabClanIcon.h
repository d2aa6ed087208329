#pragma once
// Not yet built: the clan-icon chooser. Only the hide a return to the login
// road calls.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class TabClanIcon {
 public:
  void hide() {}
};

}  // namespace CLIENT_NS
