#pragma once
// Filled in with the server-list screen; for now only its web link.
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class ServerListScreen {
 public:
  // The game's web address, shown on the list and opened by its web button.
  static inline std::string linkweb;
};

}  // namespace CLIENT_NS
