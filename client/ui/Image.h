#pragma once
// Not yet built: images. Only what start-up uses.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image {
 public:
  static inline bool isSmoothGraphics = false;
  static void update() {}
};

}  // namespace CLIENT_NS
