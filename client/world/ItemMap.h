#pragma once
// Not yet built: items on the map. Only the flare picture buttons draw.
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/Image.h"

namespace CLIENT_NS {

class ItemMap {
 public:
  static inline std::shared_ptr<Image> imageFlare;
};

}  // namespace CLIENT_NS
