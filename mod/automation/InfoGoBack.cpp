/*
 * Builds a place to return to, replacing the given height with Utils::GetYGround for that x unless
 * the point already lies on a T_TOP tile.
 */
#include "mod/automation/InfoGoBack.h"

#include "client/world/IMapObject.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"

namespace CLIENT_NS {

InfoGoBack::InfoGoBack(int mapId, int zoneId, int px, int py) : mapID(mapId), zoneID(zoneId), x(px), y(py) {
  if (!TileMap::tileTypeAt(x, y, TileMap::T_TOP)) y = Utils::GetYGround(x);
}

InfoGoBack::InfoGoBack(int mapId, int zoneId, const std::shared_ptr<IMapObject>& at)
    : InfoGoBack(mapId, zoneId, platform::need(at, "place to go back to").getX(), at->getY()) {}

}  // namespace CLIENT_NS
