#pragma once
// Not yet built: the effect manager. Only the start of an effect. Filled in
// with the effects.
#include <memory>

#include "client/core/Tab.h"
#include "client/world/Effect.h"

namespace CLIENT_NS {

class EffecMn {
 public:
  static void addEff(const std::shared_ptr<Effect>&) {}
};

}  // namespace CLIENT_NS
