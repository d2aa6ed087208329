#pragma once
// Not yet built: the top-up card screen. Only how it is shown.
#include <memory>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"

namespace CLIENT_NS {

class MoneyCharge : public mScreen {
 public:
  static MoneyCharge& gI() {
    if (!instance) instance = std::make_shared<MoneyCharge>();
    return *instance;
  }
  static inline std::shared_ptr<MoneyCharge> instance;
};

}  // namespace CLIENT_NS
