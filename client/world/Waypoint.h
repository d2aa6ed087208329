#pragma once
#include <memory>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class PopUp;

// One exit of the current map: its rectangle in pixels and the name bubble of
// the map it leads to.
class Waypoint {
 public:
  short minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool isEnter = false;
  bool isOffline = false;
  std::shared_ptr<PopUp> popup;

  // The exit with its name bubble (not yet in TileMap::vGo).
  Waypoint(short minX, short minY, short maxX, short maxY, bool isEnter, bool isOffline, const std::string& name);

  // Makes the exit and adds it to TileMap::vGo, unless it does not apply to
  // the current map and character: minX under 25 on maps 21 to 23, an offline
  // door in a village of another race (maps 0, 7, 14), minY 151 or more on an
  // air map. Null when it was left out.
  static std::shared_ptr<Waypoint> create(short minX, short minY, short maxX, short maxY, bool isEnter, bool isOffline,
                                          const std::string& name);
  // Whether an exit with these values is left out on the current map.
  static bool isLeftOut(short minX, short minY, bool isOffline);
};

}  // namespace CLIENT_NS
