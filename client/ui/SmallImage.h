#pragma once
// Not yet built: the small-image cache. Only what a restart clears.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class SmallImage {
 public:
  static void clearImgNew() {}
};

}  // namespace CLIENT_NS
