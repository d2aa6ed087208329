#pragma once
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// Not yet built: the debug log (silent outside test mode). Filled in with the
// system helpers.
class Res {
 public:
  static void outz(std::string_view) {}
};

}  // namespace CLIENT_NS
