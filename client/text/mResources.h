#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The client's text table. Filled in with the client texts; only the slots
// read so far are here.
class mResources {
 public:
  static inline std::string million;
  static inline std::string billion;
};

}  // namespace CLIENT_NS
