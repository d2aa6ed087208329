#pragma once
// Not yet built: the effect manager. Only its list and the top layer the
// canvas paints.
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Effect;
class mGraphics;

class EffecMn {
 public:
  static inline MyVector<std::shared_ptr<Effect>> vEff;
  static void paintLayer4(mGraphics&) {}
};

}  // namespace CLIENT_NS
