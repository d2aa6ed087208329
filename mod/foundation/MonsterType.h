#pragma once
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// How a monster template moves.
struct MonsterType {
  static constexpr int8_t Stand = 0;
  static constexpr int8_t Walk = 1;
  static constexpr int8_t Fly = 4;
};

}  // namespace CLIENT_NS
