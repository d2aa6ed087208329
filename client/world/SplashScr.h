#pragma once
// Not yet built: the splash screen.
#include "client/core/Tab.h"
#include "client/core/mScreen.h"

namespace CLIENT_NS {

class SplashScr : public mScreen {
 public:
  static void loadImg() {}
  static void loadSplashScr() {}
};

}  // namespace CLIENT_NS
