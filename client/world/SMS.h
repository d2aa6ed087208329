#pragma once
#include <cstdint>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The text-message sender of phone builds. This client sends none: send does
// nothing; update, run every logic step, only counts whole seconds.
class SMS {
 public:
  // Whole seconds counted since the first update; a late update counts all
  // that passed.
  static inline int seconds = 0;
  static void send(const std::string& /*content*/, const std::string& /*to*/) {}
  static void update();
  // Starts the count again at the next update.
  static void reset() {
    seconds = 0;
    last_ = -1;
  }

 private:
  static inline int64_t last_ = -1;
};

}  // namespace CLIENT_NS
