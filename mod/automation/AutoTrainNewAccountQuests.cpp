// The quest steps of the new-character questing: for the current main quest
// and its index, one action per call (travel, talk, fight on or off).
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/world/Char.h"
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
  if (menu.menuItems.size() > 0) {
    if (const auto entry = menu.menuItems.elementAt(0)) {
      std::string caption = entry->caption;
      std::replace(caption.begin(), caption.end(), '\n', ' ');
      if (LocalizedString::talk.IsEqual(caption) || LocalizedString::mission.IsEqual(caption)) entry->performAction();
    }
  }
  menu.doCloseMenu();
  Char::chatPopup.reset();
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

}  // namespace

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
    case kLastQuest: quest11(me); break;
    default: break;
  }
}

}  // namespace CLIENT_NS
