#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// Not yet built: the instance's main object. Filled in with start-up.
class Main {
 public:
  // Folder of the client's resources in the resource store.
  static inline const std::string res = "res";
};

}  // namespace CLIENT_NS
