#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// Not yet built: only the connection marker. Filled in with the server list.
class ServerListScreen {
 public:
  // -1 unknown, 0 failed, 2 connected.
  static inline int testConnect = -1;
};

}  // namespace CLIENT_NS
