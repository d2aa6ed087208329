#pragma once
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;

class BgItemMn {
 public:
  // How a downloaded picture blends into the shown background is left
  // open: the picture is drawn as it is.
  static void blendcurrBg(int /*id*/, const std::shared_ptr<Image>& /*img*/) {}
};

}  // namespace CLIENT_NS
