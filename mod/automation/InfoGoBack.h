#pragma once
// A place to return to: map, zone and position, its height put on the
// standing ground under x unless the pixel itself lies on a surface.
#include <cstdint>
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class IMapObject;

struct InfoGoBack {
  int32_t mapID = 0;
  int32_t zoneID = 0;
  int32_t x = 0;
  int32_t y = 0;

  InfoGoBack() = default;
  InfoGoBack(int mapId, int zoneId, int px, int py);
  // The object's place (GameError for none).
  InfoGoBack(int mapId, int zoneId, const std::shared_ptr<IMapObject>& at);

  bool operator==(const InfoGoBack&) const = default;
};

}  // namespace CLIENT_NS
