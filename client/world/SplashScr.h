#pragma once
#include <memory>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/Image.h"

namespace CLIENT_NS {

class mGraphics;

// The first screen of the instance: the logo, then at its 30th update the
// language and option records, the sounds and the server list, which
// chooses a server and connects; from the 36th update on it shows the server
// list as soon as the main session is up.
class SplashScr : public mScreen {
 public:
  SplashScr();
  ~SplashScr() override;

  // Update counter; 0 when a splash is made.
  static inline int splashScrStat = 0;
  static inline int nData = -1, maxData = -1;
  // The splash made last.
  static inline SplashScr* instance = nullptr;
  static inline std::shared_ptr<Image> imgLogo;
  // The 30th-update work has run.
  bool isCheckConnect = false;

  static void loadImg();
  static void loadSplashScr() {}
  // Chooses the server ("svselect", else the preferred index or a random
  // server of the interface language), applies its language and connects.
  static void loadIP();

  void update() override;
  void paint(mGraphics& g) override;
};

}  // namespace CLIENT_NS
