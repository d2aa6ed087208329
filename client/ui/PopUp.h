#pragma once
// Not yet built: framed pop-up boxes. Only what start-up calls.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class PopUp {
 public:
  static void loadBg() {}
};

}  // namespace CLIENT_NS
