#pragma once
// Not yet built: items. Only what the upgrade and lock requests read.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Item {
 public:
  int indexUI = 0;  // slot in its list
};

}  // namespace CLIENT_NS
