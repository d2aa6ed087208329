/*
 * Translates between map ids and the names shown in the game, and finds exits and bag items by
 * scanning the current world state. Maps and exits are matched by exact name, and the scans stop
 * at the first hit.
 */
#include "mod/travel/ZiviUtils.h"

#include <string>

#include "client/world/Char.h"
#include "client/world/Item.h"
#include "client/world/ItemTemplate.h"
#include "client/world/TileMap.h"
#include "client/world/Waypoint.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "mod/foundation/LocalizedString.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Utils.h"

namespace CLIENT_NS {

void ZiviUtils::ShowInfo(std::string text) {
  // The closure owns the text, as it may run after this call has returned.
  MainThreadDispatcher::Dispatch([text = std::move(text)] {
    Utils::ShowInfo(text);
  });
}

std::string ZiviUtils::GetMapName(int id) {
  const auto& names = TileMap::mapNames;
  // An empty name counts as missing: id 12 then gives 'Map 12'.
  if (id >= 0 && static_cast<size_t>(id) < names.size() && !names[static_cast<size_t>(id)].empty()) {
    return names[static_cast<size_t>(id)];
  }
  return "Map " + std::to_string(id);
}

int32_t ZiviUtils::getMapIdFromName(std::string_view mapName) {
  if (mapName.empty()) return kNoMap;
  const int gender = Char::myCharz()->cgender;
  // Only the Vietnamese words of these two stand for the own race's maps.
  if (mapName == static_cast<std::string>(LocalizedString::goHome)) return getIdMapHome(gender);
  if (mapName == static_cast<std::string>(LocalizedString::spaceshipStation)) return getIdMapStation(gender);
  std::string name(mapName);
  if (LocalizedString::backTo.ContainsReversed(name)) {
    name = LocalizedString::backTo.Replace(name, "");
    // The remembered return map is tried before the table, so it wins even if a lower id has the
    // same name.
    if (mapCapsuleReturn >= 0 && GetMapName(mapCapsuleReturn) == name) return mapCapsuleReturn;
    // Only a return entry stops here; without the back-to words the same name goes on to the
    // table.
    if (LocalizedString::stoneForest.IsEqual(name)) return kNoMap;
  }
  const auto& names = TileMap::mapNames;
  for (size_t i = 0; i < names.size(); ++i) {
    // A shared name resolves to its lowest id.
    if (!names[i].empty() && names[i] == name) return static_cast<int32_t>(i);
  }
  return kNoMap;
}

std::shared_ptr<Waypoint> ZiviUtils::findWaypoint(int idMap) {
  const std::string name = GetMapName(idMap);
  for (int i = 0; i < TileMap::vGo.size(); ++i) {
    const auto& exit = TileMap::vGo.elementAt(i);
    if (exit && Utils::getTextPopup(exit->popup) == name) return exit;
  }
  return nullptr;
}

bool ZiviUtils::hasItemInBag(int templateId) {
  for (const auto& item : Char::myCharz()->arrItemBag) {
    if (item && item->template_ && item->template_->id == templateId) return true;
  }
  return false;
}

}  // namespace CLIENT_NS
