#pragma once
// Not yet built: blending of background items into the scenery.
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;

class BgItemMn {
 public:
  // Filled in with the map entry.
  static void blendcurrBg(int /*id*/, const std::shared_ptr<Image>& /*img*/) {}
};

}  // namespace CLIENT_NS
