#pragma once
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

// Base of the list-held visual effects (speech bubbles, server effects, ...).
class Effect2 {
 public:
  virtual ~Effect2() = default;
  virtual void update() {}
  virtual void paint(mGraphics&) {}

  static inline MyVector<std::shared_ptr<Effect2>> vEffect2;
  static inline MyVector<std::shared_ptr<Effect2>> vEffect3;
  // Effects dropped from the lists before the next update.
  static inline MyVector<std::shared_ptr<Effect2>> vRemoveEffect2;
  static inline MyVector<std::shared_ptr<Effect2>> vEffect2Outside;
  static inline MyVector<std::shared_ptr<Effect2>> vAnimateEffect;
  static inline MyVector<std::shared_ptr<Effect2>> vEffectFeet;

  // The game screen's tick of the lists: the removal list first, then every
  // effect of each list once, even when it leaves its list on the way.
  static void updateAll();
  // Takes the effect out of a list (by identity).
  static void removeFrom(MyVector<std::shared_ptr<Effect2>>& list, const Effect2* e);
};

}  // namespace CLIENT_NS
