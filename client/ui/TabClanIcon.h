#pragma once
// Not yet built: the clan-icon chooser. Only what a return to the login road
// and the panel call: it is never shown yet.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class TabClanIcon {
 public:
  bool isShow = false;
  void hide() { isShow = false; }
  void update() {}
  void updateKey() {}
  void paint(mGraphics&) {}
};

}  // namespace CLIENT_NS
