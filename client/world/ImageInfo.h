#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// One part of an effect picture: its id and rectangle in the image.
class ImageInfo {
 public:
  int ID = 0;
  int x0 = 0, y0 = 0;
  int w = 0, h = 0;
};

}  // namespace CLIENT_NS
