#pragma once
// Partly built: the game screen. Only what start-up reads, a restart clears,
// the dispatcher sets, the request builder reads, commands, the menu, the
// soft-key bar and the pad use, and the map, effects, arrows and captcha
// creature use.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/IChatable.h"
#include "client/ui/Image.h"
#include "client/ui/InfoMe.h"
#include "client/world/ItemOptionTemplate.h"
#include "client/world/Mob.h"
#include "client/world/NClass.h"
#include "client/world/SkillOptionTemplate.h"
#include "client/ui/PopUpYesNo.h"

namespace CLIENT_NS {

class Arrowpaint;
class Char;
class PopUpYesNo;
class Clan;
class EffectCharPaint;
class Image;
class InfoItem;
class ItemMap;
class ItemOptionTemplate;
class ItemTime;
class Mob;
class Npc;
class Part;
class Skill;
class SkillPaint;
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
  // Camera: top-left of the view in map pixels.
  static inline int cmx = 0, cmy = 0;
  // Larger screen side plus 20.
  static inline int d = 0;
  // The world is painted.
  static inline bool isPaint = true;
  static inline int cmdBarH = 0;
  // The top information line; exists once the game screen was made.
  static inline std::shared_ptr<InfoMe> info1;
  static inline std::shared_ptr<InfoMe> info2;
  // The client switch button, loaded on first use.
  static inline std::shared_ptr<Image> imgNut, imgNutF;
  static inline MyVector<std::shared_ptr<ItemTime>> textTime;
  static inline MyVector<std::shared_ptr<Clan>> vClan;
  static inline MyVector<std::shared_ptr<InfoItem>> vFriend;
  static inline MyVector<std::shared_ptr<InfoItem>> vEnemies;
  static inline bool isPaintAlert = false;
  static bool isVS() { return false; }
  static void paintBlackSky(mGraphics&) {}
  static inline bool canAutoPlay = false;
  // Other characters are not updated while set.
  static inline bool notPaint = false;
  // The on-screen skill bar's slots and the key skill slots.
  static inline std::vector<std::shared_ptr<Skill>> onScreenSkill;
  // The dragon-wish scene: its input freeze and its menu.
  static inline bool activeRongThan = false, isUseFreez = false, isRongThanMenu = false;
  static inline std::shared_ptr<Image> imgMenu, imgLbtn, imgLbtnFocus, imgAnalog1, imgAnalog2;
  // Frame lists of the server effects (effect id - 1).
  // Server effects painted in this repaint (zoom level 1).
  static inline int countEff = 0;
  // The server's captcha picture.
  static inline std::shared_ptr<Image> imgCapcha;
  // Connection marker frames (7 x 7, stacked); loaded with the game screen's images.
  static inline std::shared_ptr<Image> imgRoomStat;

  // The captcha creature while the server asks for a code, and the keys typed.
  std::shared_ptr<Mob> mobCapcha;
  std::string keyInput;


  // Versions of the four data sets: the client's (vc) and the server's (vs).
  static inline int8_t vcData = 0, vsData = 0;
  static inline int8_t vcMap = 0, vsMap = 0;
  static inline int8_t vcSkill = 0, vsSkill = 0;
  static inline int8_t vcItem = 0, vsItem = 0;
  // The data sets are in memory for this run.
  static inline bool isLoadAllData = false;
  static inline bool isAutoPlay = false;
  static inline std::vector<std::shared_ptr<SkillOptionTemplate>> sOptionTemplates;
  static inline std::vector<std::shared_ptr<NClass>> nClasss;
  static inline int typeActive = 0;

  // Filled in with the game screen: the readers of the game-data package.
  static void readDart() {}
  static void readEfect() {}
  static void readArrow() {}
  static void readSkill() {}
  static void readPart() {}
  void loadGameScr() {}
  void resetButton() {}
  static inline std::vector<std::shared_ptr<Skill>> keySkill;

  // The zone's world lists; the own character is not in vCharInMap.
  static inline MyVector<std::shared_ptr<Char>> vCharInMap;
  static inline MyVector<std::shared_ptr<Mob>> vMob;
  static inline MyVector<std::shared_ptr<Npc>> vNpc;
  static inline MyVector<std::shared_ptr<ItemMap>> vItemMap;

  // Game data: body parts, hit effects, skill animations, arrows, the power
  // of each level and the item option kinds.
  static inline std::vector<std::shared_ptr<Part>> parts;
  static inline std::vector<std::shared_ptr<EffectCharPaint>> efs;
  static inline std::vector<std::shared_ptr<SkillPaint>> sks;
  static inline std::vector<std::shared_ptr<Arrowpaint>> arrs;
  static inline std::vector<int64_t> exps;
  static inline std::vector<std::shared_ptr<ItemOptionTemplate>> iOptionTemplates;

  static void setSkillBarPosition() {}
  static void loadBg() {}
  static void clearGameScr() {}
  static void resetAllvector() {}
  static void loadCamera(bool, int, int) {}
  // Filled in with the game screen (flying texts).
  static void startFlyText(const std::string&, int, int, int, int, int) {}

  // The own character's bag has no empty slot.
  bool isBagFull();

  // Mana bar animation of the own character.
  bool isInjureMp = false;
  int twMp = 0;
  // Pointer state of the world taps.
  int64_t lastSingleClick = 0;
  bool isPointerDowning = false;
  // The timed yes/no question, or null.
  std::shared_ptr<PopUpYesNo> popUpYesNo;
  // Carries out a command that has no listener of its own.
  virtual void actionPerform(int /*idAction*/, const std::any& /*p*/) {}
  // The automatic-attack counter (`auto`, a keyword here).
  int auto_ = 0;
  std::shared_ptr<Skill> lastSkill;
  void onChatFromMe(const std::string&, const std::string&) override {}
  void onCancelChat() override {}
};

}  // namespace CLIENT_NS
