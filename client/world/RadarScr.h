#pragma once
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/world/Info_RadaScr.h"

namespace CLIENT_NS {

// Not yet built: the card radar screen. Only its card list, which the own
// character's full load renews.
class RadarScr {
 public:
  static inline MyVector<std::shared_ptr<Info_RadaScr>> list;
};

}  // namespace CLIENT_NS
