#pragma once
// Not yet built: the game screen. Only what start-up reads, a restart clears,
// the dispatcher sets, the request builder reads, and commands, the menu, the
// soft-key bar, the pad, the information lines and the bubbles use.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IChatable.h"
#include "client/ui/Image.h"
#include "client/ui/InfoMe.h"

namespace CLIENT_NS {

class PopUpYesNo;
class Skill;
class mGraphics;

class GameScr : public mScreen, public IChatable {
 public:
  static GameScr& gI() {
    if (!instance) instance = std::make_shared<GameScr>();
    return *instance;
  }
  static inline std::shared_ptr<GameScr> instance;

  static inline int isAnalog = 0;
  static inline bool isPaintChatVip = true;  // world chat shown
  static inline int gW = 0, gH = 0, gW2 = 0, gH2 = 0, gH23 = 0;
  static inline int cmxLim = 0, cmyLim = 0;
  // The top and the second information line; exist once the game screen
  // was made.
  static inline std::shared_ptr<InfoMe> info1;
  static inline std::shared_ptr<InfoMe> info2;
  // Camera position in the world.
  static inline int cmx = 0, cmy = 0;
  static inline bool isPaint = true;
  static inline bool isPaintAlert = false;
  static inline std::shared_ptr<PopUpYesNo> popUpYesNo;
  static inline std::shared_ptr<Image> imgNut, imgNutF;
  static bool isVS() { return false; }
  static void paintBlackSky(mGraphics&) {}
  static inline bool canAutoPlay = false;
  // The on-screen skill bar's slots.
  static inline std::vector<std::shared_ptr<Skill>> onScreenSkill;
  // The dragon-wish scene: its input freeze and its menu.
  static inline bool activeRongThan = false, isUseFreez = false, isRongThanMenu = false;
  static inline std::shared_ptr<Image> imgMenu, imgLbtn, imgLbtnFocus, imgAnalog1, imgAnalog2;

  static void setSkillBarPosition() {}
  static void loadBg() {}
  static void clearGameScr() {}
  static void resetAllvector() {}

  // Mana bar animation of the own character.
  bool isInjureMp = false;
  int twMp = 0;
  // Carries out a command that has no listener of its own.
  virtual void actionPerform(int /*idAction*/, const std::any& /*p*/) {}
  void onChatFromMe(const std::string&, const std::string&) override {}
  void onCancelChat() override {}
};

}  // namespace CLIENT_NS
