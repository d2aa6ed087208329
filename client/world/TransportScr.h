#pragma once
#include <cstdint>
#include <memory>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"

namespace CLIENT_NS {

// Not yet built: the flight between planets. Only the flight's data as the
// transport command sets it (the screen is not shown).
class TransportScr : public mScreen {
 public:
  static inline std::shared_ptr<TransportScr> instance;
  static TransportScr& gI() {
    if (!instance) instance = std::make_shared<TransportScr>();
    return *instance;
  }
  int8_t type = 0;
  int16_t time = 0, maxTime = 0;
  int64_t last = 0, curr = 0;
};

}  // namespace CLIENT_NS
