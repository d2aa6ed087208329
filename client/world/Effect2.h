#pragma once
// Not yet built: timed effects. Only the lists the menu empties and the two
// operations bubbles override.
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class Effect2 {
 public:
  virtual ~Effect2() = default;
  virtual void update() {}
  virtual void paint(mGraphics&) {}
  static inline MyVector<std::shared_ptr<Effect2>> vEffect2;
  static inline MyVector<std::shared_ptr<Effect2>> vEffect2Outside;
};

}  // namespace CLIENT_NS
