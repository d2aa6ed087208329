#pragma once
// Not yet built: timed effects. Only the lists the menu empties.
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Effect2 {
 public:
  virtual ~Effect2() = default;
  static inline MyVector<std::shared_ptr<Effect2>> vEffect2;
  static inline MyVector<std::shared_ptr<Effect2>> vEffect2Outside;
};

}  // namespace CLIENT_NS
