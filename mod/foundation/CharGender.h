#pragma once
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The races a character's cgender names.
struct CharGender {
  static constexpr int8_t Earth = 0;
  static constexpr int8_t Sylvan = 1;
  static constexpr int8_t Korran = 2;
};

}  // namespace CLIENT_NS
