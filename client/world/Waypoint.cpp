/*
 * Turns exit data into waypoints: create returns null for an exit that isLeftOut rejects, before
 * anything is built, and otherwise registers the bubble with PopUp and the exit in TileMap::vGo.
 */
#include "client/world/Waypoint.h"

#include <algorithm>

#include "client/ui/PopUp.h"
#include "client/world/Char.h"
#include "client/world/TileMap.h"

namespace CLIENT_NS {

Waypoint::Waypoint(short x0, short y0, short x1, short y1, bool enter, bool offline, const std::string& name)
    : minX(x0), minY(y0), maxX(x1), maxY(y1), isEnter(enter), isOffline(offline) {
  // The bubble stands above the middle of the exit, kept off the map's edges.
  int x = (minX + maxX) / 2;
  // std::clamp needs a lower bound no greater than the upper: a width of 60 would give 40 and 20.
  // In a map 1000 wide, a middle of 12 becomes 40.
  if (TileMap::pxw > 80) x = std::clamp(x, 40, TileMap::pxw - 40);
  popup = std::make_shared<PopUp>(name, x, minY - 10);
  popup->isWayPoint = true;
}

bool Waypoint::isLeftOut(short minX, short minY, bool isOffline) {
  const int id = TileMap::mapID;
  if ((id == 21 || id == 22 || id == 23) && minX < 25) return true;
  // With cgender 1 only map 7 keeps its offline exits; maps 0 and 14 drop theirs.
  if (isOffline && (id == 0 || id == 7 || id == 14) && id != 7 * Char::myCharz()->cgender) return true;
  return TileMap::isInAirMap() && minY >= 151;
}

std::shared_ptr<Waypoint> Waypoint::create(short minX, short minY, short maxX, short maxY, bool isEnter, bool isOffline,
                                           const std::string& name) {
  if (isLeftOut(minX, minY, isOffline)) return nullptr;
  auto w = std::make_shared<Waypoint>(minX, minY, maxX, maxY, isEnter, isOffline, name);
  PopUp::addPopUp(w->popup);
  TileMap::vGo.addElement(w);
  return w;
}

}  // namespace CLIENT_NS
