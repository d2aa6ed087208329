#pragma once
#include <array>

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

  // Sky colour of the background types 0 to 16.
  static constexpr std::array<int, 17> SKYCOLOR{0x18B0F8, 0x1D92B6, 0x00A9E0, 0xF8F870, 0x18D89C, 0x31E8F7,
                                                0x369493, 0x6ACEAD, 0xDEB06B, 0x82A7B8, 0xF48B8C, 0x101010,
                                                0xD4E6EB, 0xE8F8F8, 0x18D89C, 0x282848, 0x3E3E3E};
  // Sky colour of any other type.
  static constexpr int SKYCOLOR_DEFAULT = 0x4D9677;
};

}  // namespace CLIENT_NS
