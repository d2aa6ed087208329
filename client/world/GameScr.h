#pragma once
// Partly built: the game screen. Only what start-up reads, a restart clears,
// and the map, effects, arrows and captcha creature use.
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/InfoMe.h"

namespace CLIENT_NS {

class EffectCharPaint;
class Image;
class Mob;

class GameScr : public mScreen {
 public:
  static const std::shared_ptr<GameScr>& gI() {
    static const auto instance = std::make_shared<GameScr>();
    return instance;
  }

  static inline int isAnalog = 0;
  static inline int gW = 0, gH = 0, gW2 = 0, gH2 = 0, gH23 = 0;
  static inline int cmxLim = 0, cmyLim = 0;
  // Camera: top-left of the view in map pixels.
  static inline int cmx = 0, cmy = 0;
  // The top information line; exists once the game screen was made.
  static inline std::shared_ptr<InfoMe> info1;
  // Frame lists of the server effects (effect id - 1).
  static inline std::vector<std::shared_ptr<EffectCharPaint>> efs;
  // Server effects painted in this repaint (zoom level 1).
  static inline int countEff = 0;
  // The server's captcha picture.
  static inline std::shared_ptr<Image> imgCapcha;

  // The captcha creature while the server asks for a code, and the keys typed.
  std::shared_ptr<Mob> mobCapcha;
  std::string keyInput;

  static void setSkillBarPosition() {}
  static void loadBg() {}
  static void clearGameScr() {}
  static void resetAllvector() {}
};

}  // namespace CLIENT_NS
