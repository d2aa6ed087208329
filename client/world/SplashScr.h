#pragma once
// Not yet built: the splash screen. Only what start-up calls and what the
// canvas reads and drops.
#include <memory>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/Image.h"

namespace CLIENT_NS {

class SplashScr : public mScreen {
 public:
  SplashScr() { instance = this; }
  ~SplashScr() override {
    if (instance == this) instance = nullptr;
  }
  // The splash made last.
  static inline SplashScr* instance = nullptr;
  static inline std::shared_ptr<Image> imgLogo;
  static void loadImg() {}
  static void loadSplashScr() {}
};

}  // namespace CLIENT_NS
