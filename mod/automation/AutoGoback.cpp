/*
 * Brings the character back after a death through steps spread over the ticks of Update.
 * HandleDeath waits, asks for the revival and sets isGoingBack; from then on HandleGoingBack takes
 * one step a tick until the place is reached and clears the flag. Each step is chosen from the
 * current map, zone, HP and position, so a request without effect is repeated on a later tick.
 * Nothing happens while AutoTravel is on a trip.
 */
#include "mod/automation/AutoGoback.h"

#include <string>

#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoMe.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoTravel.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {


}  // namespace

void AutoGoback::reset() {
  mode_ = GoBackMode::Disabled;
  isGoingBack = false;
  goingBackTo_ = {};
  lastTimeGoBack_ = lastTimeUpdate_ = 0;
}

void AutoGoback::setState(int value) {
  mode_ = static_cast<GoBackMode>(value);
  if (isEnabled()) {
    Enable();
  } else {
    Disable();
  }
}

void AutoGoback::Enable() {
  // In the other enabled mode the place is known only at a death, so HandleDeath fills it in.
  if (mode_ != GoBackMode::GoBackToFixedLocation) return;
  const Char& me = *Char::myCharz();
  goingBackTo_ = InfoGoBack(TileMap::mapID, TileMap::zoneID, me.cx, me.cy);
  Utils::ShowInfo(platform::text::format(Strings::gobackTo, {TileMap::mapName, std::to_string(TileMap::zoneID),
                                                      std::to_string(goingBackTo_.x), std::to_string(goingBackTo_.y)}) +
           "!");
}

void AutoGoback::Disable() {
  isGoingBack = false;
  AutoTravel::finish();
}

void AutoGoback::ToggleGoBack() {
  if (isEnabled()) {
    setState(static_cast<int>(GoBackMode::Disabled));
    Utils::ShowInfo(Strings::autoGobackToggledOff);
  } else {
    setState(static_cast<int>(GoBackMode::GoBackToWhereIDied));
    Utils::ShowInfo(Strings::autoGobackToggledOn);
  }
}

void AutoGoback::Update() {
  if (!isEnabled() || AutoTravel::isActing()) return;
  const int64_t now = mSystem::currentTimeMillis();
  if (now - lastTimeUpdate_ < kTickMs) return;
  lastTimeUpdate_ = now;
  if (ExtensionMethods::IsCharDead(Char::myCharz())) {
    HandleDeath(now);
  } else if (isGoingBack) {
    HandleGoingBack();
  }
}

void AutoGoback::HandleDeath(int64_t now) {
  const int64_t d = now - lastTimeGoBack_;
  // An old or zero timer makes d large, so a new death first starts the timer. Seen at 10000, with
  // ticks at 11010, 12020 and 13030, d reaches 3030 and the request goes out; if the character is
  // still dead at 14040, d is 4040 and the wait begins again.
  if (d > kDeathWindowMs) {
    lastTimeGoBack_ = now;
    return;
  }
  if (d <= kReviveAfterMs) return;
  if (mode_ != GoBackMode::GoBackToFixedLocation) {
    // Must come before the revival request, while map and zone are still those of the death.
    goingBackTo_ = InfoGoBack(TileMap::mapID, TileMap::zoneID, Char::myCharz());
  }
  Service::gI().returnTownFromDead();
  isGoingBack = true;
}

void AutoGoback::HandleGoingBack() {
  const auto& me = Char::myCharz();
  const bool home = Utils::IsMyCharHome();
  // A place on the home map itself is reached by the zone and position
  // steps; a trip there would never start.
  if (home && (me->cHP <= kLowHp || goingBackTo_.mapID != TileMap::mapID)) {
    // Healing goes first: with 1 HP no trip starts. The quest then picks the way to heal, a bean
    // at quest 2, the pick-up at quest 3.
    if (me->cHP > kLowHp) {
      AutoTravel::start(goingBackTo_.mapID);
    } else if (!me->taskMaint || me->taskMaint->taskId < kBeanQuest) {
      GameScr::gI().doUseHP();
    } else {
      Service::gI().pickItem(kHomePickUp);
    }
    return;
  }
  // On a map that is neither home nor the target, nothing is requested and the return stays
  // pending.
  if (TileMap::mapID != goingBackTo_.mapID) return;
  if (TileMap::zoneID != goingBackTo_.zoneID) {
    Service::gI().requestChangeZone(goingBackTo_.zoneID, 0);
    return;
  }
  Char::chatPopup.reset();
  // Only the fixed place compares x; after a death a matching y is enough. The teleport leaves
  // isGoingBack set, so a later tick confirms the arrival.
  const bool xDiffers = mode_ == GoBackMode::GoBackToFixedLocation && me->cx != goingBackTo_.x;
  if (xDiffers || me->cy != goingBackTo_.y) {
    Utils::TeleportMyChar(goingBackTo_.x, goingBackTo_.y);
  } else {
    isGoingBack = false;
  }
}

}  // namespace CLIENT_NS
