#pragma once
// Not yet built: the screen base. Only the operations start-up and the canvas call.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class mScreen {
 public:
  virtual ~mScreen() = default;
  virtual void switchToMe() {}
  virtual void unLoad() {}
  virtual void keyPress(int /*keyCode*/) {}
  virtual void update() {}
  virtual void updateKey() {}
  virtual void paint(mGraphics& /*g*/) {}
  // Run after a change of screen size; nothing to do in the base.
  static void initPos() {}
};

}  // namespace CLIENT_NS
