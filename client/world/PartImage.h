#pragma once
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One picture of a body part: a small-image id and its offset.
class PartImage {
 public:
  int16_t id = 0;
  int8_t dx = 0;
  int8_t dy = 0;
};

}  // namespace CLIENT_NS
