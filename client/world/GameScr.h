#pragma once
// Not yet built: the game screen. Only what start-up reads, a restart clears,
// the dispatcher sets, the request builder reads and the world objects read
// (world lists, camera, game-data tables).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/InfoMe.h"

namespace CLIENT_NS {

class Arrowpaint;
class Char;
class EffectCharPaint;
class ItemMap;
class ItemOptionTemplate;
class Mob;
class Npc;
class Part;
class Skill;
class SkillPaint;

class GameScr : public mScreen {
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
  static inline int cmdBarH = 0;
  // The top information line; exists once the game screen was made.
  static inline std::shared_ptr<InfoMe> info1;
  static inline bool canAutoPlay = false;
  // Other characters are not updated while set.
  static inline bool notPaint = false;
  // The on-screen skill bar's slots and the key skill slots.
  static inline std::vector<std::shared_ptr<Skill>> onScreenSkill;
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
  // Filled in with the game screen (flying texts).
  static void startFlyText(const std::string&, int, int, int, int, int) {}

  // The own character's bag has no empty slot.
  bool isBagFull();

  // Mana bar animation of the own character.
  bool isInjureMp = false;
  int twMp = 0;
  // The automatic-attack counter (`auto`, a keyword here).
  int auto_ = 0;
  std::shared_ptr<Skill> lastSkill;
};

}  // namespace CLIENT_NS
