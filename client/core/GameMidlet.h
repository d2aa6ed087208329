#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// Not yet built: only the server addresses. Filled in with start-up.
class GameMidlet {
 public:
  static inline std::string IP;
  static inline int PORT = 14445;
  static inline std::string IP2;
  static inline int PORT2 = 0;
  static inline bool isConnect2 = false;
};

}  // namespace CLIENT_NS
