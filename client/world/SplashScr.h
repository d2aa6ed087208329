#pragma once
// Not yet built: the splash screen.
#include <memory>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/Image.h"

namespace CLIENT_NS {

class SplashScr : public mScreen {
 public:
  static inline std::shared_ptr<Image> imgLogo;
  static void loadImg() {}
  static void loadSplashScr() {}
};

}  // namespace CLIENT_NS
