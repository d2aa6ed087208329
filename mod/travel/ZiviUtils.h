#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Waypoint;

// What every part of travel asks about maps: names and ids, the own race's
// fixed maps, the capsule items and the exit toward a map. Reads world state
// as it stands: a worker calls these holding the world lock.
class ZiviUtils {
 public:
  static constexpr int16_t ID_ITEM_CAPSULE_VIP = 194;
  static constexpr int16_t ID_ITEM_CAPSULE_NORMAL = 193;
  static constexpr int32_t ID_MAP_HOME_BASE = 21;  // home of race g: 21 + g
  static constexpr int32_t ID_MAP_LANG_BASE = 7;   // village of race g: 7 * g
  static constexpr int32_t ID_MAP_TTVT_BASE = 24;  // spaceship station of race g: 24 + g
  static constexpr int32_t kNoMap = -1;

  // The map a capsule link was last taken from; -1 until then.
  static inline int32_t mapCapsuleReturn = kNoMap;

  // The map's name from the map-name table, or "Map {id}" for an id the
  // table does not name.
  static std::string GetMapName(int id);
  // The map an entry of a capsule's destination list leads to; -1 when
  // unknown.
  static int32_t getMapIdFromName(std::string_view mapName);
  // The current map's first exit whose caption is the name of map idMap.
  static std::shared_ptr<Waypoint> findWaypoint(int idMap);

  // Hands the text to the main thread, which shows it in the info line.
  static void ShowInfo(std::string text);

  static int32_t getIdMapHome(int cgender) { return ID_MAP_HOME_BASE + cgender; }
  static int32_t getIdMapLang(int cgender) { return cgender * ID_MAP_LANG_BASE; }
  static int32_t getIdMapStation(int cgender) { return ID_MAP_TTVT_BASE + cgender; }

  // A non-empty slot of the own bag holds that capsule.
  static bool hasItemCapsuleNormal() { return hasItemInBag(ID_ITEM_CAPSULE_NORMAL); }
  static bool hasItemCapsuleVip() { return hasItemInBag(ID_ITEM_CAPSULE_VIP); }

 private:
  static bool hasItemInBag(int templateId);
};

}  // namespace CLIENT_NS
