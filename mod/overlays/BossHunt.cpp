// The boss hunt: a tap on a living row travels to the boss's map, searches
// its zones (the announced one, or the server's zone list one by one) and
// teleports beside the boss once it is seen.
#include <string>

#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/TileMap.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/overlays/Boss.h"
#include "mod/travel/ZiviController.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// Answers of the server to a zone change.
constexpr std::string_view kZoneFull = "Khu vực này đã đầy";
constexpr std::string_view kZoneTooEarly = "Chưa thể chuyển khu vực";
constexpr std::string_view kZoneUnreachable = "Không thể đến khu vực này";
constexpr std::string_view kZoneLocked = "Không thể đổi khu vực";
// Words of a message box that answers the zone-list request instead.
constexpr std::array<std::string_view, 3> kZoneWords{"khu vực", "zone", "zona"};
// The zone-change request's list index: none.
constexpr int kNoZoneIndex = -1;

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

bool travelRuns() { return ZiviController::gI().IsActing(); }

bool moving() {
  const auto& me = Char::myCharz();
  return Char::isLoadingMap || Char::ischangingMap || me->isTeleport || me->isUsePlane;
}

bool meDead() { return ExtensionMethods::IsCharDead(Char::myCharz()); }

int64_t now() { return mSystem::currentTimeMillis(); }

void requestZone(int zone) { Service::gI().requestChangeZone(zone, kNoZoneIndex); }

void askZoneList() { Service::gI().openUIZone(); }

// Empties the three lists together, since GetNextZoneToScan pairs them by index. An empty zones
// list is also how scanZones knows that it still has to ask the server.
void forgetZoneList() {
  auto& scr = GameScr::gI();
  scr.zones.clear();
  scr.numPlayer.clear();
  scr.maxPlayer.clear();
}

}  // namespace

// Runs the checks first, so a refused tap leaves a running hunt as it was. Only after them is the
// old state dropped and the new target set; UpdateAutoBoss then carries the hunt on.
void Boss::HandleBossRowClick(const std::shared_ptr<Boss>& boss) {
  if (!boss) return;
  if (boss->isDied) {
    info(boss->killer.empty() ? Strings::bossAlreadyDead
                              : platform::text::format(Strings::bossAlreadyKilled, {boss->killer}));
    return;
  }
  // A negative mapId means the map is not resolved yet. It is looked up by name here and tested
  // again, because the lookup can fail.
  if (boss->mapId < 0) {
    if (!boss->map.empty()) boss->GetMapId(boss->name, boss->map);
    if (boss->mapId < 0) {
      info(platform::text::format(Strings::bossMapUnknown, {boss->name, boss->map}));
      return;
    }
  }
  if (meDead()) {
    info(Strings::bossHuntWhileDead);
    return;
  }
  if (moving()) {
    info(Strings::bossHuntWhileMoving);
    return;
  }
  const int64_t t = now();
  // A tap within the cooldown is dropped without a message, and the earlier hunt goes on.
  if (t - lastTimeMoveToBoss < MOVE_COOLDOWN_TIME) return;
  lastTimeMoveToBoss = t;
  // Must come before the target is set, because the reset clears targetAutoBoss. Passing false
  // leaves a running journey alone; the branches below stop it themselves.
  ResetAutoBossState(false);
  targetAutoBoss = boss;
  timeStartAutoBoss = t;
  if (boss->mapId != TileMap::mapID) {
    if (travelRuns()) ZiviController::gI().finishZivi();
    ZiviController::gI().start(boss->mapId);
    hasStartedZivi = true;
    ziviStartedTime = t;
    info(platform::text::format(Strings::bossHuntTravelling, {boss->name, boss->map}));
    return;
  }
  if (travelRuns()) ZiviController::gI().finishZivi();
  // Marks this map as already entered. Otherwise the next UpdateAutoBoss would take it for a fresh
  // arrival and wipe the zone request or list query begun below.
  lastScannedMapId = TileMap::mapID;
  visitedZonesForTarget.insert(TileMap::zoneID);
  forgetZoneList();
  // A boss that is seen but cannot be approached yet keeps the hunt alive, and UpdateAutoBoss
  // tries the teleport again.
  if (const auto ch = FindBossInCurrentMap(boss->name)) {
    if (!TryTeleportToFoundBoss(ch, boss)) info(platform::text::format(Strings::bossHuntWaitingLanding, {boss->name}));
    return;
  }
  if (boss->zoneId != -1) {
    if (boss->zoneId != TileMap::zoneID) {
      // Counts as the first attempt, so UpdateAutoBoss waits a full cooldown before asking for the
      // same zone again.
      lastTimeAutoZoneRetry = t;
      pendingScanZone = boss->zoneId;
      pendingScanAttempts = 1;
      info(platform::text::format(Strings::bossHuntToZone, {std::to_string(boss->zoneId), boss->name}));
      requestZone(boss->zoneId);
    } else {
      info(platform::text::format(Strings::bossHuntWaitingAppear, {boss->name}));
    }
    return;
  }
  isWaitingZoneList = true;
  lastZoneListQueryTime = t;
  zoneListQueryAttempts = 1;
  askZoneList();
  info(platform::text::format(Strings::bossHuntScanning, {boss->name}));
}

void Boss::Update() {
  LearnFromZone();
  if (targetAutoBoss) UpdateAutoBoss();
  UpdateMouseWheel();
}

// The ending rules come first, so a dead boss or a timeout ends the hunt even during a map change.
// After them come travel, arrival, the look for the boss in this zone, and last the change to
// another zone.
void Boss::UpdateAutoBoss() {
  // Held here: an ending rule clears targetAutoBoss.
  const std::shared_ptr<Boss> target = targetAutoBoss;
  const int64_t t = now();
  const bool inMap = target->mapId == TileMap::mapID;
  if (target->isDied) {
    info(platform::text::format(Strings::bossHuntKilled, {target->name}));
    ResetAutoBossState(true);
    return;
  }
  if (t - timeStartAutoBoss > AUTO_BOSS_TIMEOUT_MS) {
    info(platform::text::format(Strings::bossHuntTimedOut, {target->name}));
    ResetAutoBossState(true);
    return;
  }
  // Death ends the hunt only on the boss's map; on the way there this rule does not apply.
  if (inMap && meDead()) {
    info(platform::text::format(Strings::bossHuntDied, {target->name}));
    ResetAutoBossState(true);
    return;
  }
  if (moving()) return;
  if (!inMap) {
    // Away from the boss's map, the search there starts afresh on return.
    lastScannedMapId = -1;
    // The journey may need a moment to show as running, hence the grace time. Once it has passed
    // with no travel running, the hunt ends. After an arrival hasStartedZivi is false, so leaving
    // the map again does not end the hunt here.
    if (hasStartedZivi && !travelRuns() && t - ziviStartedTime >= TRAVEL_START_GRACE_MS) ResetAutoBossState(false);
    return;
  }
  hasStartedZivi = false;
  if (travelRuns()) ZiviController::gI().finishZivi();
  // First tick on the boss's map: results from an earlier stay are dropped. lastTimeAutoZoneRetry
  // is kept, so the zone cooldown still counts across the map change.
  if (lastScannedMapId != TileMap::mapID) {
    lastScannedMapId = TileMap::mapID;
    visitedZonesForTarget.clear();
    isWaitingZoneList = false;
    zoneListQueryAttempts = 0;
    pendingScanZone = -1;
    pendingScanAttempts = 0;
    forgetZoneList();
  }
  if (TileMap::zoneID == pendingScanZone) {
    pendingScanZone = -1;
    pendingScanAttempts = 0;
  }
  // Done before any scan, so GetNextZoneToScan cannot offer the zone the player stands in.
  visitedZonesForTarget.insert(TileMap::zoneID);
  // Returns even when the teleport is refused, so no zone change is asked for while the boss is
  // here.
  if (const auto ch = FindBossInCurrentMap(target->name)) {
    TryTeleportToFoundBoss(ch, target);
    return;
  }
  if (target->zoneId == -1) {
    scanZones(target);
    return;
  }
  // The announced zone is asked for again after each cooldown until it is entered or the hunt
  // ends. The visited set plays no part on this path.
  if (target->zoneId != TileMap::zoneID && t - lastTimeAutoZoneRetry >= ZONE_CHANGE_COOLDOWN_MS) {
    lastTimeAutoZoneRetry = t;
    pendingScanZone = target->zoneId;
    ++pendingScanAttempts;
    info(platform::text::format(Strings::bossHuntEnteringZone, {std::to_string(target->zoneId)}));
    requestZone(target->zoneId);
  }
}

// Works in three states: waiting for the zone list, walking through it, or asking for it when it
// is empty.
void Boss::scanZones(const std::shared_ptr<Boss>& target) {
  const int64_t t = now();
  if (isWaitingZoneList && t - lastZoneListQueryTime > ZONE_LIST_WAIT_MS) isWaitingZoneList = false;
  if (isWaitingZoneList) return;
  if (!GameScr::gI().zones.empty()) {
    // Gives up a zone after two requests that did not lead into it. For zone 5: the first request
    // sets attempts to 1, the next after a cooldown to 2, and one cooldown later 5 is marked
    // visited and the following zone is requested in the same tick.
    if (pendingScanZone >= 0 && pendingScanAttempts > 1 && t - lastTimeAutoZoneRetry >= ZONE_CHANGE_COOLDOWN_MS) {
      visitedZonesForTarget.insert(pendingScanZone);
      pendingScanZone = -1;
      pendingScanAttempts = 0;
    }
    const int z = GetNextZoneToScan();
    // Tested before the cooldown, so the hunt ends at once when the remaining zones are visited or
    // full.
    if (z == -1) {
      info(platform::text::format(Strings::bossHuntNotFound, {target->name, target->map}));
      ResetAutoBossState(false);
      return;
    }
    if (t - lastTimeAutoZoneRetry >= ZONE_CHANGE_COOLDOWN_MS) {
      lastTimeAutoZoneRetry = t;
      pendingScanAttempts = z == pendingScanZone ? pendingScanAttempts + 1 : 1;
      pendingScanZone = z;
      info(platform::text::format(Strings::bossHuntScanningZone, {std::to_string(z), target->name}));
      requestZone(z);
    }
    return;
  }
  if (zoneListQueryAttempts >= MAX_ZONE_LIST_QUERIES) {
    info(platform::text::format(Strings::bossHuntNoZoneList, {target->map}));
    ResetAutoBossState(false);
    return;
  }
  if (t - lastZoneListQueryTime >= ZONE_LIST_RETRY_MS) {
    isWaitingZoneList = true;
    lastZoneListQueryTime = t;
    ++zoneListQueryAttempts;
    askZoneList();
  }
}

// Returns the first zone neither visited nor full. With zones {0, 1, 2}, 0 visited, players {3,
// 15, 4} and limits of 15, zone 1 is full and the result is 2. A zone without counts, or with a
// limit of 0, is taken to have room.
int Boss::GetNextZoneToScan() {
  const auto& scr = GameScr::gI();
  for (size_t i = 0; i < scr.zones.size(); ++i) {
    const int z = scr.zones[i];
    if (z < 0 || visitedZonesForTarget.contains(z)) continue;
    const bool counted = i < scr.numPlayer.size() && i < scr.maxPlayer.size();
    const bool full = counted && scr.maxPlayer[i] > 0 && scr.numPlayer[i] >= scr.maxPlayer[i];
    if (!full) return z;
  }
  return -1;
}

// False means the boss cannot be approached yet and nothing was changed, so the caller may try
// again. True means the hunt is over and its state cleared.
bool Boss::TryTeleportToFoundBoss(const std::shared_ptr<Char>& ch, const std::shared_ptr<Boss>& bossInfo) {
  if (!ch || meDead() || ch->isTeleport || ch->isUsePlane) return false;
  const auto& me = Char::myCharz();
  me->deFocusNPC();
  me->itemFocus.reset();
  me->mobFocus.reset();
  me->charFocus = ch;
  me->focusManualTo(ch);
  // A cy of 0 or less is not used as a height; the ground at the boss's x is taken instead.
  Utils::TeleportMyChar(ch->cx, ch->cy > 0 ? ch->cy : Utils::GetYGround(ch->cx));
  // Keeps the zone found by scanning, so a later tap on this row can go straight there.
  if (bossInfo && bossInfo->zoneId == -1) bossInfo->zoneId = TileMap::zoneID;
  info(platform::text::format(Strings::bossHuntArrived, {ch->cName}));
  ResetAutoBossState(false);
  return true;
}

// Clears the hunt but not lastTimeMoveToBoss, so the tap cooldown outlives it. stopZivi decides
// whether a running journey ends too.
void Boss::ResetAutoBossState(bool stopZivi) {
  targetAutoBoss.reset();
  timeStartAutoBoss = 0;
  lastTimeAutoZoneRetry = 0;
  lastScannedMapId = -1;
  lastZoneListQueryTime = 0;
  isWaitingZoneList = false;
  zoneListQueryAttempts = 0;
  pendingScanZone = -1;
  pendingScanAttempts = 0;
  hasStartedZivi = false;
  ziviStartedTime = 0;
  visitedZonesForTarget.clear();
  if (stopZivi && travelRuns()) ZiviController::gI().finishZivi();
}

// True claims the list as the answer to the hunt's own query. The flag is cleared, so one query
// claims one answer and scanZones may read the list on its next run.
bool Boss::HandleZoneDataReceived() {
  if (!targetAutoBoss || !isWaitingZoneList || now() - lastZoneListQueryTime > ZONE_ANSWER_MS) return false;
  isWaitingZoneList = false;
  return true;
}

// True means the message was handled here. A full zone is skipped, a too early change keeps the
// pending zone for another try, and an unreachable or locked one ends the hunt.
bool Boss::HandleZonePopupMessage(const std::string& message) {
  if (message.empty() || !targetAutoBoss) return false;
  if (contains(message, kZoneFull)) {
    if (pendingScanZone >= 0) {
      visitedZonesForTarget.insert(pendingScanZone);
      pendingScanZone = -1;
      pendingScanAttempts = 0;
    }
    info(message);
    return true;
  }
  if (contains(message, kZoneTooEarly)) {
    info(message);
    return true;
  }
  if (contains(message, kZoneUnreachable) || contains(message, kZoneLocked)) {
    info(message);
    ResetAutoBossState(false);
    return true;
  }
  return false;
}

bool Boss::HandleZoneOKDlg(const std::string& text) {
  if (text.empty() || !targetAutoBoss || !isWaitingZoneList || now() - lastZoneListQueryTime > ZONE_ANSWER_MS) {
    return false;
  }
  bool aboutZones = false;
  for (const auto w : kZoneWords) aboutZones = aboutZones || contains(text, w);
  if (!aboutZones) return false;
  isWaitingZoneList = false;
  // Uses up the query count, so with the list still empty scanZones ends the hunt instead of
  // asking again.
  zoneListQueryAttempts = MAX_ZONE_LIST_QUERIES;
  info(text);
  return true;
}

}  // namespace CLIENT_NS
