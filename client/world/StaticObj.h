#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// Anchor sums of the drawing context's anchor bits, shared by the world and
// the widgets.
class StaticObj {
 public:
  static constexpr int TOP_CENTER = 17;
  static constexpr int TOP_LEFT = 20;
  static constexpr int TOP_RIGHT = 24;
  static constexpr int BOTTOM_HCENTER = 33;
  static constexpr int BOTTOM_LEFT = 36;
  static constexpr int BOTTOM_RIGHT = 40;
  static constexpr int VCENTER_HCENTER = 3;
  static constexpr int VCENTER_LEFT = 6;
};

}  // namespace CLIENT_NS
