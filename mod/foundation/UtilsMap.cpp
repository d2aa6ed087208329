#include <algorithm>
#include <array>
#include <string>

#include "client/net/Controller.h"
#include "client/net/Service.h"
#include "client/ui/ClanImage.h"
#include "client/ui/PopUp.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/Npc.h"
#include "client/world/TileMap.h"
#include "client/world/Waypoint.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// The special event maps.
constexpr int kFirstEventMap = 85;
constexpr int kLastEventMap = 91;
// An event map's timer icon is this less the map id.
constexpr int kEventIconBase = 2400;
// The home of race r is map kFirstHomeMap + r.
constexpr int kFirstHomeMap = 21;
// An image of a back decoration that marks the event item's carrier.
constexpr int16_t kEventItemImage = 2322;
// NPCs sought while carrying the event item.
constexpr int kFirstEventNpc = 30;
constexpr int kLastEventNpc = 36;
// The strips along the left and right edges that file an exit to a side.
constexpr int kSideStrip = 60;
// The made-up exits: in map 46 one to map 47 on the right, in map 45
// (without exits) one to map 46 in the middle.
constexpr int kMadeUpRightMap = 46;
constexpr int kMadeUpMiddleMap = 45;
constexpr short kMadeUpX = 570, kMadeUpY = 576;
// How far above an event NPC the character is put.
constexpr int kAboveEventNpc = 3;

enum class Slot { None, Left, Middle, Right };

// Exits filed by their label rather than their place: in map `map`, the exit
// labelled with the name of map `named` goes to `slot` (None: to no slot).
struct LabelRule {
  int map;
  int named;
  Slot slot;
};
constexpr std::array<LabelRule, 10> kLabelRules{{
    {27, 53, Slot::None},
    {70, 69, Slot::Left},
    {70, 71, Slot::Right},
    {73, 67, Slot::Left},
    {105, 109, Slot::Middle},
    {106, 110, Slot::Middle},
    {107, 110, Slot::Middle},
    {108, 109, Slot::Middle},
    {109, 105, Slot::Middle},
    {110, 106, Slot::Left},
}};

const std::string& mapName(int id) {
  if (id < 0 || static_cast<size_t>(id) >= TileMap::mapNames.size()) {
    throw GameError("no name for map " + std::to_string(id));
  }
  return TileMap::mapNames[static_cast<size_t>(id)];
}

std::shared_ptr<Waypoint> madeUpExit(int toMap) {
  return std::make_shared<Waypoint>(kMadeUpX, kMadeUpY, kMadeUpX, kMadeUpY, true, false, mapName(toMap));
}

void file(Slot slot, const std::shared_ptr<Waypoint>& w) {
  switch (slot) {
    case Slot::Left:
      Utils::waypointLeft = w;
      break;
    case Slot::Middle:
      Utils::waypointMiddle = w;
      break;
    case Slot::Right:
      Utils::waypointRight = w;
      break;
    case Slot::None:
      break;
  }
}

bool carriesEventItem() {
  const Char& me = *Char::myCharz();
  if (me.bag < 0 || !ClanImage::idImages.containsKey(me.bag)) return false;
  const auto ids = ClanImage::idImages.get(me.bag);
  return std::ranges::find(ids, kEventItemImage) != ids.end();
}

// In an event map: to the first event NPC while carrying the event item,
// else to the first event item on the ground; nothing when neither is there.
void middleInEventMap() {
  Char& me = *Char::myCharz();
  if (carriesEventItem()) {
    for (const auto& npc : GameScr::vNpc) {
      if (!npc) continue;
      const int t = npc->templateId();
      if (t < kFirstEventNpc || t > kLastEventNpc) continue;
      me.npcFocus = npc;
      Utils::TeleportMyChar(npc->cx, npc->cy - kAboveEventNpc);
      return;
    }
  }
  for (const auto& item : GameScr::vItemMap) {
    if (!item || !item->template_ || !ExtensionMethods::IsZQD(item)) continue;
    me.itemFocus = item;
    Utils::TeleportMyChar(item->x, item->y);
    return;
  }
}

}  // namespace

void Utils::UpdateWaypointChangeMap() {
  waypointLeft.reset();
  waypointMiddle.reset();
  waypointRight.reset();
  if (TileMap::mapID == kMadeUpRightMap) waypointRight = madeUpExit(kMadeUpRightMap + 1);
  if (TileMap::vGo.size() > 0) {
    // A copy: filing reads the map names only, but the list is the client's.
    const auto exits = TileMap::vGo;
    for (const auto& w : exits) {
      if (w) setWaypointChangeMap(w);
    }
  } else if (TileMap::mapID == kMadeUpMiddleMap) {
    waypointMiddle = madeUpExit(kMadeUpMiddleMap + 1);
  }
}

void Utils::setWaypointChangeMap(const std::shared_ptr<Waypoint>& waypoint) {
  if (!waypoint) throw GameError("file no exit");
  const std::string label = getTextPopup(waypoint->popup);
  for (const auto& rule : kLabelRules) {
    if (rule.map != TileMap::mapID) continue;
    if (label == mapName(rule.named)) {
      file(rule.slot, waypoint);
      return;
    }
  }
  if (waypoint->maxX < kSideStrip) {
    waypointLeft = waypoint;
  } else if (waypoint->minX > TileMap::pxw - kSideStrip) {
    waypointRight = waypoint;
  } else {
    waypointMiddle = waypoint;
  }
}

std::string Utils::getTextPopup(const std::shared_ptr<PopUp>& popUp) {
  if (!popUp) return "";
  std::string joined;
  for (const auto& line : popUp->says) joined.append(line).append(" ");
  return std::string(platform::text::trim(joined));
}

void Utils::ChangeMap(const std::shared_ptr<Waypoint>& waypoint) {
  if (!waypoint) return;
  TeleportMyChar(ExtensionMethods::GetX(waypoint), ExtensionMethods::GetY(waypoint));
  requestChangeMap(waypoint);
}

void Utils::requestChangeMap(const std::shared_ptr<Waypoint>& waypoint) {
  if (!waypoint) throw GameError("change map through no exit");
  if (waypoint->isOffline) {
    Service::gI().getMapOffline();
  } else {
    Service::gI().requestChangeMap();
  }
  // As the client's own exit check does: one request per exit, the map
  // messages clear the flag. Without it the character, now standing in the
  // exit, makes the client ask a second time (-23 after an offline -33).
  Char::ischangingMap = true;
}

void Utils::ChangeMapLeft() {
  if (!IsMeInZQDMap() && waypointLeft) {
    ChangeMap(waypointLeft);
  } else {
    TeleportMyChar(kSideStrip);
  }
}

void Utils::ChangeMapRight() {
  if (!IsMeInZQDMap() && waypointRight) {
    ChangeMap(waypointRight);
  } else {
    TeleportMyChar(TileMap::pxw - kSideStrip);
  }
}

void Utils::ChangeMapMiddle() {
  if (IsMeInZQDMap()) {
    middleInEventMap();
  } else if (waypointMiddle) {
    ChangeMap(waypointMiddle);
  } else {
    TeleportMyChar(TileMap::pxw / 2);
  }
}

bool Utils::IsMeInZQDMap() { return TileMap::mapID >= kFirstEventMap && TileMap::mapID <= kLastEventMap; }

int16_t Utils::getZQSDId() {
  return IsMeInZQDMap() ? static_cast<int16_t>(kEventIconBase - TileMap::mapID) : int16_t{0};
}

bool Utils::CanNextMap() {
  return !Char::isLoadingMap && !Char::ischangingMap && !Controller::isStopReadMessage && !Char::myCharz()->isTeleport;
}


bool Utils::IsMyCharHome() { return TileMap::mapID == Char::myCharz()->cgender + kFirstHomeMap; }

}  // namespace CLIENT_NS
