#pragma once
// Not yet built: weather effects behind the map. Only the list a return to
// the login road empties.
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class BackgroudEffect {
 public:
  static inline MyVector<std::shared_ptr<BackgroudEffect>> vBgEffect;
};

}  // namespace CLIENT_NS
