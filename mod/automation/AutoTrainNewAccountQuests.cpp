// The quest steps of the new-character questing: for the current main quest
// and its index, one action per call (travel, talk, fight on or off).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/net/Service.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/TextCase.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/MovePoint.h"
#include "client/world/Npc.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"
#include "client/world/Waypoint.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/AutoTravel.h"
#include "mod/foundation/LocalizedString.h"
#include "mod/foundation/Utils.h"

namespace CLIENT_NS {
namespace {

constexpr int kFullWindowMax = std::numeric_limits<int>::max();
// Maps are laid out seven to a race: the race's village is 7 × race, its
// fields follow.
constexpr int kMapsPerRace = 7;

// The home NPC's id by race.
int homeNpc(int race) {
  constexpr int kByRace[] = {0, 2, 1};
  return race >= 0 && race < 3 ? kByRace[race] : 0;
}

void travelTo(int map) {
  if (!AutoTravel::isActing()) AutoTravel::start(map);
}

void goHome() {
  const int home = AutoTrainNewAccount::home();
  if (TileMap::mapID != home) {
    travelTo(home);
  } else {
    Service::gI().openMenu(homeNpc(Char::myCharz()->cgender));
  }
}

// The entry of a table by race; nothing for a race outside 0 to 2.
std::optional<int> byRace(const int (&table)[3], int race) {
  if (race < 0 || race > 2) return std::nullopt;
  return table[race];
}

bool onMap(std::span<const int> maps) {
  return std::find(maps.begin(), maps.end(), TileMap::mapID) != maps.end();
}

// The caption of the open menu's entry in the form menu texts are compared
// in: line breaks as blanks, lower-cased when asked; nothing when the menu is
// shorter than that entry.
std::optional<std::string> menuCaption(int entry, bool lowerCase) {
  const auto& items = GameCanvas::menu.menuItems;
  if (entry < 0 || entry >= items.size()) return std::nullopt;
  const auto command = items.elementAt(entry);
  if (!command) return std::nullopt;
  std::string caption = command->caption;
  std::replace(caption.begin(), caption.end(), '\n', ' ');
  return lowerCase ? TextCase::toLower(caption) : caption;
}

bool captionIs(int entry, bool lowerCase, const LocalizedString& text) {
  const auto caption = menuCaption(entry, lowerCase);
  return caption && text.IsEqual(*caption);
}

// Closes the open menu and drops the NPC's speech bubble.
void closeMenuAndPopup() {
  GameCanvas::menu.doCloseMenu();
  Char::chatPopup.reset();
}

void fightOn() { AutoTrainNewAccount::IsTanSat(true); }
void fightOff() { AutoTrainNewAccount::IsTanSat(false); }

bool onHomeMap() { return TileMap::mapID >= 21 && TileMap::mapID <= 23; }

// The first maps a new character wakes on; it leaves them by the first exit.
bool onArrivalMap() { return TileMap::mapID >= 39 && TileMap::mapID <= 41; }
constexpr int kChestY = 336;
constexpr int kChestReach = 10;

int chestX(int race) {
  constexpr int kByRace[] = {85, 638, 94};
  return race >= 0 && race < 3 ? kByRace[race] : kByRace[0];
}

void quest0(Char& me, int index) {
  if (onArrivalMap()) {
    if (TileMap::vGo.size() == 0) return;
    const auto exit = TileMap::vGo.elementAt(0);
    if (exit) Utils::TeleportMyChar(exit->maxX - 20, exit->maxY);
    return;
  }
  if (!onHomeMap()) return;
  switch (index) {
    case 2:
      Service::gI().openMenu(homeNpc(me.cgender));
      break;
    case 3: {
      const int x = chestX(me.cgender);
      if (std::abs(me.cx - x) > kChestReach || std::abs(me.cy - kChestY) > kChestReach) {
        Utils::TeleportMyChar(x, kChestY);
      } else {
        Service::gI().getItem(0, 0);
      }
      break;
    }
    case 4:
      Service::gI().openMenu(AutoTrainNewAccount::kMagicTreeNpc);
      Service::gI().confirmMenu(AutoTrainNewAccount::kMagicTreeNpc, 0);
      break;
    case 5:
      if (GameCanvas::menu.showMenu) GameCanvas::menu.doCloseMenu();
      Service::gI().openMenu(homeNpc(me.cgender));
      break;
    default:
      break;
  }
}

// Quest 11: the race's quest giver, and its first entry when it offers a
// talk or the quest.
void quest11(Char& me) {
  if (AutoTravel::isActing()) return;
  constexpr int kGiverMap[] = {5, 13, 20};
  const int race = me.cgender;
  if (race < 0 || race > 2) return;
  if (TileMap::mapID != kGiverMap[race]) {
    AutoTravel::start(kGiverMap[race]);
    return;
  }
  Menu& menu = GameCanvas::menu;
  if (!menu.showMenu) {
    Service::gI().openMenu(13 + race);
    return;
  }
  if (captionIs(0, false, LocalizedString::talk) || captionIs(0, false, LocalizedString::mission)) {
    menu.menuItems.elementAt(0)->performAction();
  }
  closeMenuAndPopup();
}

void quest1(Char& me, int index) {
  const int race = me.cgender;
  if (index == 0) {
    me.npcFocus.reset();
    if (onHomeMap()) {
      travelTo(kMapsPerRace * race);
    } else if (TileMap::mapID == kMapsPerRace * race) {
      fightOn();
    }
  } else if (index == 1) {
    fightOff();
    me.mobFocus.reset();
    me.itemFocus.reset();
    me.charFocus.reset();
    goHome();
  }
}

void quest2(Char& me, int index) {
  const int field = kMapsPerRace * me.cgender + 1;
  if (index == 0) {
    if (TileMap::mapID == field) {
      fightOn();
    } else if (!AutoTravel::isActing()) {
      // While a trip runs the fight is left as it is.
      fightOff();
      AutoTravel::start(field);
    }
  } else if (index == 1) {
    me.mobFocus.reset();
    fightOff();
    goHome();
  }
}

// Quest 3: one damage point, then the race's cave and what lies there.
void quest3(Char& me, int index) {
  constexpr int kPotentialDamage = 2;
  constexpr int kCaveBase = 42;
  constexpr int kCaveX[] = {149, 126, 156};
  constexpr int kCaveY[] = {288, 264, 288};
  const int race = me.cgender;
  if (race < 0 || race > 2) return;
  if (index == 0) {
    Service::gI().upPotential(kPotentialDamage, 1);
  } else if (index == 1) {
    if (TileMap::mapID == kCaveBase + race) {
      Utils::TeleportMyChar(kCaveX[race], kCaveY[race]);
      AutoTrainNewAccount::AutoPick();
    } else {
      travelTo(kCaveBase + race);
    }
  } else if (index == 2) {
    goHome();
  }
}

// Quests 4 to 6: the target field by index and race.
int fieldOfQuests4to6(int index, int race) {
  switch (index) {
    case 0: return kMapsPerRace * race + 2;
    case 1: return race == 0 ? 9 : 2;
    case 2: return race == 2 ? 9 : 16;
    default: return -1;
  }
}

void quest4to6(Char& me, int index) {
  AutoTrainNewAccount::myMinHP = 30;
  AutoTrainNewAccount::myMinMP = 15;
  AutoTrainNewAccount::minHPMob = 499;
  AutoTrainNewAccount::maxHPMob = 500;
  const int target = fieldOfQuests4to6(index, me.cgender);
  if (target < 0) {
    if (index < 0) return;
    fightOff();
    AutoTrainNewAccount::minHPMob = 0;
    AutoTrainNewAccount::maxHPMob = kFullWindowMax;
    goHome();
    return;
  }
  if (TileMap::mapID == target) {
    fightOn();
  } else {
    fightOff();
    travelTo(target);
  }
}


// ---- Quests 7 to 10: the training, the tower and its two challenges.

using Train = AutoTrainNewAccount;

constexpr int kTowerFoot = 47;
constexpr int kTowerTop = 46;
constexpr int kTowerNpc = 17;
constexpr int kMirinNpc = 18;
constexpr int kCharmNpc = 21;
constexpr int kCharmMapBase = 42;
constexpr int kTrainingMaps[] = {3, 9, 17};
constexpr int kQuest7Fields[] = {3, 11, 17};
constexpr int kQuest8Fields[] = {12, 18, 4};
constexpr int64_t kQuest7Power = 78000;
constexpr int64_t kQuest8Power = 140000;
// Quest 10's first two indexes fight only with this many beans in stock.
constexpr int kBeansForTheChallenges = 7;

constexpr int kClimbX = 600;
constexpr int kClimbGroundY = 336;
constexpr int kClimbTopY = 10;
constexpr int kClimbSlack = 20;
constexpr int kMirinX = 421, kMirinY = 408;
constexpr int kMercenaryX = 371, kMercenaryY = 336;
constexpr int kTopExitX = 576, kTopExitY = 552;
constexpr int kMirinChallengeEntry = 3;
constexpr int kNpcReach = 50;

void setThresholds(int hp, int mp) {
  Train::myMinHP = hp;
  Train::myMinMP = mp;
}
void setWindow(int minHp, int maxHp) {
  Train::minHPMob = minHp;
  Train::maxHPMob = maxHp;
}

// The walk target is kept when it already heads for x or y.
void walkTowards(Char& me, int x, int y) {
  const auto& target = me.currentMovePoint;
  if (target && (target->xEnd == x || target->yEnd == y)) return;
  me.currentMovePoint = std::make_shared<MovePoint>(x, y);
}

// Up the tower from its foot: onto the column first, then the walk upwards.
void climb(Char& me) {
  if (std::abs(me.cx - kClimbX) >= kClimbSlack) {
    Utils::TeleportMyChar(kClimbX, kClimbGroundY);
  } else {
    walkTowards(me, kClimbX, kClimbTopY);
  }
}

// Travels to map unless a trip runs, with the fight off.
void travelFightOff(int map) {
  if (AutoTravel::isActing()) return;
  fightOff();
  AutoTravel::start(map);
}

// Up to the power, or at index 0, the step is the training; true when it was.
bool trainsFirst(const Char& me, int index, int64_t power, int maxHPmob) {
  if (me.cPower > power && index != 0) return false;
  Train::TrainUntilMeStrongEnough(maxHPmob);
  return true;
}

void quest7(Char& me, int index) {
  if (trainsFirst(me, index, kQuest7Power, 200)) return;
  switch (index) {
    case 1: {
      if (onMap(kQuest7Fields)) {
        setThresholds(45, 15);
        setWindow(599, 600);
        fightOn();
      } else if (const auto field = byRace(kQuest7Fields, me.cgender)) {
        travelFightOff(*field);
      }
      break;
    }
    case 2:
      fightOff();
      setWindow(0, kFullWindowMax);
      if (TileMap::mapID == kMapsPerRace * me.cgender) {
        Service::gI().openMenu(7 + me.cgender);
      } else {
        travelTo(kMapsPerRace * me.cgender);
      }
      break;
    case 3:
      goHome();
      break;
    default:
      break;
  }
}

void quest8(Char& me, int index) {
  if (trainsFirst(me, index, kQuest8Power, 500)) return;
  switch (index) {
    case 1: {
      setThresholds(60, 15);
      const auto field = byRace(kQuest8Fields, me.cgender);
      if (field && TileMap::mapID != *field) travelTo(*field);
      if (onMap(kQuest8Fields)) {
        setWindow(999, 1000);
        fightOn();
      }
      break;
    }
    case 2:
      fightOff();
      goHome();
      break;
    case 3:
      if (TileMap::mapID != kTowerFoot) travelTo(kTowerFoot);
      break;
    default:
      break;
  }
}

void quest9(Char& me, int index) {
  if (index < 0 || index > 3) return;
  if (index == 3 && TileMap::mapID == kTowerTop) {
    const Menu& menu = GameCanvas::menu;
    if (!menu.showMenu || menu.menuItems.size() != 1) {
      Service::gI().openMenu(kMirinNpc);
    } else {
      Service::gI().confirmMenu(kMirinNpc, 0);
      GameCanvas::menu.doCloseMenu();
    }
    return;
  }
  if (TileMap::mapID != kTowerFoot) {
    travelTo(kTowerFoot);
  } else if (index <= 1) {
    Service::gI().openMenu(kTowerNpc);
  } else {
    climb(me);
  }
}

// Quest 10 index 0 at the top: the challenge to Mirin through its NPC's menu,
// or the fight against the character when the NPC is gone.
void mirinChallenge(Char& me) {
  const auto npc = GameScr::findNPCInMap(kMirinNpc);
  if (!npc || npc->isHide) {
    Train::isPKMirinSama = true;
    return;
  }
  if (me.cx != kMirinX || me.cy != kMirinY) {
    Utils::TeleportMyChar(kMirinX, kMirinY);
    return;
  }
  const Menu& menu = GameCanvas::menu;
  if (!menu.showMenu) {
    Service::gI().openMenu(kMirinNpc);
    return;
  }
  if (menu.menuItems.size() == 4 && captionIs(kMirinChallengeEntry, true, LocalizedString::challengeMirin)) {
    Service::gI().confirmMenu(kMirinNpc, kMirinChallengeEntry);
  } else if (menu.menuItems.size() == 2 && captionIs(0, true, LocalizedString::acceptChallenge)) {
    Service::gI().confirmMenu(kMirinNpc, 0);
  }
  // Answered or not, the menu goes.
  closeMenuAndPopup();
}

void quest10(Char& me, int index) {
  Train::isPKMirinSama = Train::isPKT77 = false;
  Train::minPeans = index == 0 || index == 1 ? kBeansForTheChallenges : 0;
  const bool atFoot = TileMap::mapID == kTowerFoot;
  const bool atTop = TileMap::mapID == kTowerTop;
  switch (index) {
    case 0:
      if (atTop) {
        mirinChallenge(me);
      } else if (atFoot) {
        climb(me);
      } else {
        travelTo(kTowerFoot);
      }
      break;
    case 1:
      if (atTop) {
        walkTowards(me, kTopExitX, kTopExitY);
        Train::isTeleT77 = true;
      } else if (atFoot) {
        // Once per entry to the foot: onto the mercenary's spot, then the fight.
        if (Train::isTeleT77 && (me.cx != kMercenaryX || me.cy != kMercenaryY)) {
          Train::isTeleT77 = false;
          Utils::TeleportMyChar(kMercenaryX, kMercenaryY);
        } else {
          Train::isPKT77 = true;
        }
      } else {
        Train::isTeleT77 = true;
        travelTo(kTowerFoot);
      }
      break;
    case 2:
      if (atFoot) {
        Service::gI().openMenu(kTowerNpc);
      } else {
        travelTo(kTowerFoot);
      }
      break;
    case 3:
      goHome();
      break;
    default:
      break;
  }
}

}  // namespace

void AutoTrainNewAccount::TrainUntilMeStrongEnough(int maxHPmob) {
  Char& me = *Char::myCharz();
  setThresholds(15, 15);
  const int charmMap = kCharmMapBase + me.cgender;
  Menu& menu = GameCanvas::menu;
  if (isNhanBua && menu.showMenu && TileMap::mapID == charmMap) menu.doCloseMenu();
  if (isNhanBua) {
    if (onMap(kTrainingMaps)) {
      setWindow(0, maxHPmob);
      fightOn();
    } else if (const auto map = byRace(kTrainingMaps, me.cgender)) {
      travelFightOff(*map);
    }
    return;
  }
  if (TileMap::mapID != charmMap) {
    travelFightOff(charmMap);
    return;
  }
  if (GameScr::vNpc.size() == 0) return;
  const auto npc = GameScr::vNpc.elementAt(0);
  if (!npc) return;
  Utils::TeleportMyChar(npc->cx);
  if (Res::distance(me.cx, me.cy, npc->cx, npc->cy) > kNpcReach) return;
  if (!menu.showMenu) {
    Service::gI().openMenu(kCharmNpc);
    return;
  }
  if (menu.menuItems.size() == 0) return;
  if (captionIs(0, true, LocalizedString::free1hCharm)) Service::gI().confirmMenu(kCharmNpc, 0);
  // Asked once: whatever the menu offered, the charm is not asked again.
  isNhanBua = true;
}

void AutoTrainNewAccount::AutoNV() {
  Char& me = *Char::myCharz();
  if (!me.taskMaint) return;
  const int index = me.taskMaint->index;
  switch (me.taskMaint->taskId) {
    case 0: quest0(me, index); break;
    case 1: quest1(me, index); break;
    case 2: quest2(me, index); break;
    case 3: quest3(me, index); break;
    case 4:
    case 5:
    case 6: quest4to6(me, index); break;
    case 7: quest7(me, index); break;
    case 8: quest8(me, index); break;
    case 9: quest9(me, index); break;
    case 10: quest10(me, index); break;
    case kLastQuest: quest11(me); break;
    default: break;
  }
}

}  // namespace CLIENT_NS
