// Taking one link of a route on the current map, by the link's type.
#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Npc.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Utils.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviUtils.h"
#include "platform/Log.h"

namespace CLIENT_NS {
namespace {

// The info values each type needs; a link read from a text may carry fewer.
constexpr size_t kNpcMenuInfo = 1;
// Slots 0 and 1 hold the NPC and its menu choice, slot 2 the value for the map request.
constexpr size_t kNpcPanelInfo = 3;
constexpr size_t kPositionInfo = 2;
constexpr size_t kCapsuleInfo = 1;

// Keeps the handlers from indexing past the end of info: those that read fixed slots ask here
// first and return without sending a request when it answers false. The controller is not told, so
// it may hand the same link over again and the warning repeats.
bool hasInfo(const MapNext& link, size_t needed) {
  if (link.info.size() >= needed) return true;
  platform::Log::warning("zivi: the link from map " + std::to_string(link.mapStart) + " to map " +
                         std::to_string(link.to) + " carries " + std::to_string(link.info.size()) +
                         " info values, its type needs " + std::to_string(needed));
  return false;
}

bool npcInZone(int templateId) {
  for (const auto& npc : GameScr::vNpc) {
    if (npc && npc->templateId() == templateId) return true;
  }
  return false;
}

void hideMainPanel() {
  if (GameCanvas::panel && GameCanvas::panel->isShow) GameCanvas::panel->hideNow();
}

}  // namespace

// One engine per thread: the menu step draws on the main thread and the walks draw on their own,
// and sharing one std::mt19937 between them would be a data race.
std::mt19937& VexaZivi::random() {
  thread_local std::mt19937 source{std::random_device{}()};
  return source;
}

void VexaZivi::NextMap(const MapNext& mapNext) {
  switch (mapNext.type) {
    case TypeMapNext::AutoWaypoint:
      NextMapAutoWaypoint(mapNext);
      break;
    case TypeMapNext::NpcMenu:
      NextMapNpcMenu(mapNext);
      break;
    case TypeMapNext::NpcPanel:
      NextMapNpcPanel(mapNext);
      break;
    case TypeMapNext::Position:
      NextMapPosition(mapNext);
      break;
    case TypeMapNext::Capsule:
      NextMapCapsule(mapNext);
      break;
    default:
      break;
  }
}

void VexaZivi::NextMapAutoWaypoint(const MapNext& mapNext) { ChangeMap(ZiviUtils::findWaypoint(mapNext.to)); }

void VexaZivi::NextMapNpcMenu(const MapNext& mapNext) {
  if (!hasInfo(mapNext, kNpcMenuInfo)) return;
  const int npc = mapNext.info[0];
  if (npc == kWanderingNpc && !npcInZone(kWanderingNpc)) {
    // It is on one of its three maps: from either end look in the middle,
    // from anywhere else at one end or the other.
    const int map = TileMap::mapID;
    int target = kWanderingNpcMapMiddle;
    if (map != kWanderingNpcMapA && map != kWanderingNpcMapB) {
      target = std::uniform_int_distribution<int>(0, 1)(random()) == 0 ? kWanderingNpcMapA : kWanderingNpcMapB;
    }
    // This only moves toward the NPC. If the map reached is neither end of the link, the
    // controller drops the route and plans again from there.
    ChangeMap(ZiviUtils::findWaypoint(target));
    return;
  }
  Service::gI().openMenu(npc);
  // Slot 0 is the NPC, so the choices start at 1: info {38, 1, 0} opens menu 38, then confirms 1
  // and 0 in that order.
  for (size_t i = 1; i < mapNext.info.size(); ++i) Service::gI().confirmMenu(npc, mapNext.info[i]);
  Char::chatPopup.reset();
}

void VexaZivi::NextMapNpcPanel(const MapNext& mapNext) {
  if (!hasInfo(mapNext, kNpcPanelInfo)) return;
  Service::gI().openMenu(mapNext.info[0]);
  Service::gI().confirmMenu(mapNext.info[0], mapNext.info[1]);
  Service::gI().requestMapSelect(mapNext.info[2]);
}

void VexaZivi::NextMapPosition(const MapNext& mapNext) {
  if (!hasInfo(mapNext, kPositionInfo)) return;
  const int x = mapNext.info[0], y = mapNext.info[1];
  MoveMyChar(x, y);
  const auto& me = Char::myCharz();
  // With walking travel on, MoveMyChar returns as soon as the walk's thread is started, so this
  // usually measures the distance from before the walk. The request then goes out on a later call
  // for the same link, once the character is within one tile.
  if (me && Utils::Distance(me->cx, me->cy, x, y) <= TileMap::size) {
    Service::gI().requestChangeMap();
    Service::gI().getMapOffline();
  }
}

void VexaZivi::NextMapCapsule(const MapNext& mapNext) {
  if (!hasInfo(mapNext, kCapsuleInfo)) return;
  // Stored before the request, while mapID is still the map being left.
  ZiviUtils::mapCapsuleReturn = TileMap::mapID;
  Service::gI().requestMapSelect(mapNext.info[0]);
  hideMainPanel();
}

void VexaZivi::ChangeMap(const std::shared_ptr<Waypoint>& waypoint) {
  if (!waypoint) return;
  if (!isZiviAStar) {
    Utils::ChangeMap(waypoint);
    return;
  }
  // The exchange returns the old value, so one caller starts the walk and repeated calls for the
  // same step leave here until runWalk clears the flag.
  if (isChangingMap.exchange(true)) return;
  StartExitWalk(waypoint);
}

void VexaZivi::MoveMyChar(int x, int y) {
  if (!isZiviAStar) {
    Utils::TeleportMyChar(x, y);
    return;
  }
  if (isMovingMyChar.exchange(true)) return;
  StartPositionWalk(x, y);
}

}  // namespace CLIENT_NS
