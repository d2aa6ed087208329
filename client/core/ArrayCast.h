#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// Signed and unsigned byte arrays, converted element by element with the
// same bit patterns.
class ArrayCast {
 public:
  static std::vector<uint8_t> cast(std::span<const int8_t> data) {
    return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(data.data()),
                                reinterpret_cast<const uint8_t*>(data.data()) + data.size());
  }
  static std::vector<int8_t> cast(std::span<const uint8_t> data) {
    return std::vector<int8_t>(reinterpret_cast<const int8_t*>(data.data()),
                               reinterpret_cast<const int8_t*>(data.data()) + data.size());
  }
};

}  // namespace CLIENT_NS
