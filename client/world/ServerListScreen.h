#pragma once
// Not yet built: the server-list screen. Only its connection marker and web link.
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class ServerListScreen {
 public:
  // -1 unknown, 0 failed, 2 connected.
  static inline int testConnect = -1;
  // The game's web address, shown on the list and opened by its web button.
  static inline std::string linkweb;
};

}  // namespace CLIENT_NS
