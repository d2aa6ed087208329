#pragma once
#include <cstdint>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One frame of an effect: the parts it draws, as parallel lists of offset and
// part id.
class Frame {
 public:
  std::vector<int16_t> dx;
  std::vector<int16_t> dy;
  std::vector<int8_t> idImg;
};

}  // namespace CLIENT_NS
