#pragma once
// Not yet built: animation effects. Only the list a return to the login road
// empties.
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Effect {
 public:
  static inline MyVector<std::shared_ptr<Effect>> newEff;
};

}  // namespace CLIENT_NS
