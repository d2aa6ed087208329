#pragma once
// Filled in with the system helpers; for now only the client type.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mSystem {
 public:
  static constexpr int PC = 4;
  static constexpr int GOOGLE_PLAY = 7;
  // The client's platform code, one of the constants above.
  static inline int clientType = PC;
};

}  // namespace CLIENT_NS
