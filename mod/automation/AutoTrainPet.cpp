// The disciple's training: the frame, the bean trip, the stances, the
// pick-up and the switches.
#include "mod/automation/AutoTrainPet.h"

#include <cmath>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemTemplate.h"
#include "client/world/MagicTree.h"
#include "client/world/Mob.h"
#include "client/world/MovePoint.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/AutoTravel.h"
#include "mod/foundation/LocalizedString.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace CLIENT_NS {
namespace {

// The walk target is spread this far around a monster: [-5, 5).
constexpr int kWalkSpreadFrom = -5, kWalkSpreadTo = 5;

// Both ends are included: with Overdrive (3) as the highest, 0 to 3 pass while -1 and 4 do not.
bool known(int mode, int highest) { return mode >= 0 && mode <= highest; }

int64_t now() { return mSystem::currentTimeMillis(); }

void walkTo(Char& me, int x, int y) { me.currentMovePoint = std::make_shared<MovePoint>(x, y); }

// The remainder of the tick counter by ticks × the time scale equals at ×
// the time scale.
bool tickPhase(int ticks, int at) {
  // With 60 ticks, at 30 and a time scale of 1, this is true on ticks 30, 90 and 150. At scale 2
  // the period is 120 and the match is at 60.
  const float scale = platform::Time::timeScale();
  const float every = static_cast<float>(ticks) * scale;
  return std::fmod(static_cast<float>(GameCanvas::gameTick), every) == static_cast<float>(at) * scale;
}

}  // namespace

// The disciple's id is the negated id of its owner, so owner 1200 looks up -1200. OnAddInfoChar
// tests the same rule as a sum of zero.
std::shared_ptr<Char> AutoTrainPet::PetInZone() { return GameScr::findCharInMap(-Char::myCharz()->charID); }

// Stamps the timer once until reset clears setUp_. With the timer left at 0, the first full frame
// would already count as overdue and call the disciple back.
void AutoTrainPet::setUp() {
  if (setUp_) return;
  setUp_ = true;
  lastTimePetFollow = now();
}

void AutoTrainPet::reset() {
  mode_ = AutoTrainPetMode::Disabled;
  modeAttackWhenNeeded_ = AutoTrainPetAttackMode::AttackClosestMob;
  isFirstTimeCheckPet = true;
  delayCheckPet = lastTimePick = 0;
  isPicking = isAssignedLastX = isAssignedLastXPet = isMyPetDied = false;
  lastX = lastXPet = 0;
  isGoHomeGetMorePean = isMagicTreeOutOfPean = isMagicTreeUpgrading = false;
  mapZoneGoBack = {0, 0};
  lastTimeCheckMagicTree = 0;
  isTTNL = saoMayLuoiThe = false;
  // Must be cleared before the call below, which otherwise returns early and keeps the old
  // call-back time.
  setUp_ = false;
  setUp();
}

// An unknown value keeps the current mode.
void AutoTrainPet::SetState(int value) {
  setUp();
  if (known(value, static_cast<int>(AutoTrainPetMode::Overdrive))) mode_ = static_cast<AutoTrainPetMode>(value);
}

void AutoTrainPet::SetAttackState(int value) {
  if (known(value, static_cast<int>(AutoTrainPetAttackMode::AttackMyself))) {
    modeAttackWhenNeeded_ = static_cast<AutoTrainPetAttackMode>(value);
  }
}

// Switching on picks Normal even if another mode was active before switching off.
void AutoTrainPet::ToggleAutoTrainPet() {
  if (mode_ != AutoTrainPetMode::Disabled) {
    SetState(static_cast<int>(AutoTrainPetMode::Disabled));
    Utils::ShowInfo(Strings::autoTrainPetToggledOff);
  } else {
    SetState(static_cast<int>(AutoTrainPetMode::Normal));
    Utils::ShowInfo(Strings::autoTrainPetToggledOn);
  }
}

void AutoTrainPet::OnAddInfoChar(const std::shared_ptr<Char>& ch, const std::string& text) {
  if (mode_ == AutoTrainPetMode::Disabled || !ch) return;
  if (ch->charID + Char::myCharz()->charID != 0) return;
  if (platform::text::containsIgnoreCase(text, LocalizedString::saoMayLuoiThe.text())) saoMayLuoiThe = true;
}

void AutoTrainPet::OnSetPointItemMap(int xEnd, int yEnd) {
  if (mode_ != AutoTrainPetMode::Disabled && AutoTrainNewAccount::LandsOnMe(xEnd, yEnd)) isPicking = false;
}

void AutoTrainPet::Update() {
  if (mode_ == AutoTrainPetMode::Disabled) return;
  setUp();
  const int64_t t = now();
  // The delay runs from the first update with a mode on, not from the moment the flag was raised.
  if (isFirstTimeCheckPet) {
    delayCheckPet = t;
    isFirstTimeCheckPet = false;
  }
  if (t - delayCheckPet < kStartDelayMs) return;
  if (!Utils::IsGameTickBeat(kFrameTicks) || AutoTravel::isActing()) return;

  AutoPick();
  const auto& pet = Char::myPetz();
  if (pet && pet->cStamina <= kLowStamina && GameScr::hpPotion > 0 && pet->cHP > 0 && !pet->isDie) {
    GameScr::gI().doUseHP();
  }
  if (isMagicTreeOutOfPean && t - lastTimeCheckMagicTree >= kEmptyTreePauseMs) {
    isMagicTreeOutOfPean = false;
    lastTimeCheckMagicTree = t;
  }
  // The map and zone are noted before any travel, as BeanTrip needs them to find the way back.
  if (!isMagicTreeUpgrading && !isGoHomeGetMorePean && !isMagicTreeOutOfPean && GameScr::hpPotion <= 0) {
    isGoHomeGetMorePean = true;
    mapZoneGoBack = {TileMap::mapID, TileMap::zoneID};
  }
  // BeanTrip stays last in the condition because it sends requests and starts trips, so it may run
  // only when the other tests hold.
  if (isGoHomeGetMorePean && !isMagicTreeOutOfPean && Utils::IsGameTickBeat(kBeanTripTicks) && BeanTrip(t)) return;

  TeleToSafePos();
  AutoSkill();
  // While the disciple is dead, the parking and the skills above still run, but calling back and
  // stances are skipped.
  if (isMyPetDied) return;

  Char& me = *Char::myCharz();
  if (isAssignedLastXPet) {
    isAssignedLastXPet = false;
    Utils::TeleportMyChar(lastXPet);
  }
  const auto inZone = PetInZone();
  // A disciple that is not in the zone has no distance to measure, so only the timer can call it
  // back. Either cause restarts the timer. Returning here keeps Stance from replacing the follow
  // order in the same frame; a later frame sets the stance again.
  if (t - lastTimePetFollow > kCallBackMs ||
      (inZone && Utils::Distance(Char::myCharz(), inZone) > kCallBackDistance)) {
    lastTimePetFollow = t;
    Service::gI().petStatus(kPetFollow);
    Utils::TeleportMyChar(me.cx);
    return;
  }
  Stance();
}

// True only when beans were just requested from the tree; travelling and changing zone return
// false and let the frame go on.
bool AutoTrainPet::BeanTrip(int64_t t) {
  const auto& [backMap, backZone] = mapZoneGoBack;
  if (TileMap::mapID == AutoTrainNewAccount::home()) {
    if (GameCanvas::menu.showMenu) GameCanvas::menu.doCloseMenu();
    // The cast yields null when there is no tree or the object is of another type, hence the null
    // tests below.
    const auto tree = std::dynamic_pointer_cast<MagicTree>(GameScr::gI().magicTree);
    if (tree && tree->currPeas > 0) {
      Service::gI().openMenu(kMagicTreeNpc);
      Service::gI().confirmMenu(kMagicTreeNpc, 0);
      return true;
    }
    isMagicTreeOutOfPean = true;
    const bool upgrading = tree && tree->isUpdateTree;
    if (upgrading) {
      lastTimeCheckMagicTree = t;
      isMagicTreeUpgrading = true;
    }
    // No tree in sight counts as an empty one.
    const bool done = !tree || tree->isPeasEffect || upgrading || tree->currPeas == 0;
    if (done && !AutoTravel::isActing()) AutoTravel::start(backMap);
  } else if (!AutoTravel::isActing() && GameScr::hpPotion <= 0) {
    AutoTravel::start(AutoTrainNewAccount::home());
  }
  if (TileMap::mapID == backMap && !AutoTravel::isActing()) {
    // The zone matters only once the map is right. The request waits for its own beat so that it
    // is not repeated on each call.
    if (TileMap::zoneID == backZone) {
      if (Char::myCharz()->cx == lastX) isGoHomeGetMorePean = false;
    } else if (Utils::IsGameTickBeat(kZoneRequestTicks)) {
      Service::gI().requestChangeZone(backZone, 0);
    }
  }
  return false;
}

void AutoTrainPet::Stance() {
  const auto& pet = Char::myPetz();
  // -1 equals none of the three statuses, so without a disciple object the wanted status is still
  // sent. Otherwise a request goes out only on a change.
  const int status = pet ? pet->petStatus : -1;
  const auto want = [status](int wanted) {
    if (status != wanted) Service::gI().petStatus(wanted);
  };
  if (mode_ == AutoTrainPetMode::Normal) {
    want(kPetAttack);
    return;
  }
  // This flag holds back the two stances that move the own character; Normal has already returned.
  if (isTTNL) return;
  Char& me = *Char::myCharz();
  if (mode_ == AutoTrainPetMode::AvoidSuperMob) {
    want(kPetProtect);
    const auto mob = ClosestMob();
    if (mob && mob->x > kSafeX && mob->y > kSafeX) {
      walkTo(me, mob->x + Res::random(kWalkSpreadFrom, kWalkSpreadTo), mob->y);
    }
  } else if (mode_ == AutoTrainPetMode::Overdrive) {
    want(kPetAttack);
    if (Utils::IsGameTickBeat(kOverdriveTicks)) {
      // One pixel up here and one down half a period later, so the height evens out over a full
      // period. The half period of 30 equals kFrameTicks, which matters because Update reaches
      // this only on a frame beat.
      --me.cy;
      Service::gI().charMove();
    } else if (tickPhase(kOverdriveTicks, kOverdriveTicks / 2)) {
      ++me.cy;
      Service::gI().charMove();
    }
  }
}

// Requests at most one item per call, then waits kPickSpacingMs. Once nothing is left to pick, it
// sends the character back to where the run began.
void AutoTrainPet::AutoPick() {
  const int64_t t = now();
  if (t - lastTimePick < kPickSpacingMs) return;
  auto& items = GameScr::vItemMap;
  if (items.size() == 0) isPicking = false;
  const auto& meP = Char::myCharz();
  Char& me = *meP;
  // Running from the end lets removeElementAt drop entry i without shifting the entries still to
  // be visited.
  for (int i = items.size() - 1; i >= 0; --i) {
    const auto item = items.elementAt(i);
    if (!item) continue;
    const int templateId = item->template_ ? item->template_->id : -1;
    // Returning before lastX is noted means this pick starts no walk back.
    if (templateId == kPickInPlaceTemplate) {
      Service::gI().pickItem(item->itemMapID);
      lastTimePick = t;
      return;
    }
    if (AutoTrainNewAccount::IsDroppedTemplate(templateId)) {
      // The focus is released first, so it does not keep pointing at an item that has left the
      // list.
      if (me.itemFocus == item) me.itemFocus.reset();
      items.removeElementAt(i);
      continue;
    }
    if (item->playerId != me.charID && item->playerId != kUnowned) continue;
    // Noted for the first item of a run only: starting at x 120 and picking at 200 and then 260,
    // the character still returns to 120.
    if (!isAssignedLastX) {
      isAssignedLastX = true;
      lastX = me.cx;
    }
    // At a distance of 60 it walks, at 61 it teleports.
    if (Utils::Distance(meP, item) > kWalkReach) {
      Utils::TeleportMyChar(item->x);
    } else {
      walkTo(me, item->x, item->y);
    }
    Service::gI().pickItem(item->itemMapID);
    isPicking = true;
    lastTimePick = t;
    return;
  }
  if (!isAssignedLastX) return;
  // A start at or left of kSafeX is the parking side, so the disciple's place is preferred: lastX
  // 50 with lastXPet 300 returns to 300. If both are 50 or less, lastX stays.
  if (lastX <= kSafeX && lastXPet > kSafeX) lastX = lastXPet;
  isPicking = false;
  // Only x was remembered, so the height is looked up from the ground there.
  const int ground = Utils::GetYGround(lastX);
  if (Res::distance(me.cx, me.cy, lastX, ground) > kWalkReach) {
    Utils::TeleportMyChar(lastX);
  } else {
    walkTo(me, lastX, ground);
  }
  // Ends the run: the way back is taken once, and the next item notes a new start.
  isAssignedLastX = false;
}

}  // namespace CLIENT_NS
