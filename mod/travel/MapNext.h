#pragma once
#include <cstdint>
#include <vector>

#include "client/core/Tab.h"
#include "mod/travel/TypeMapNext.h"

namespace CLIENT_NS {

// One link of the map graph: from mapStart to `to`, taken as type says.
struct MapNext {
  int32_t mapStart = 0;
  int32_t to = 0;
  TypeMapNext type = TypeMapNext::None;
  std::vector<int32_t> info;  // empty when the link carries none

  bool operator==(const MapNext&) const = default;
};

}  // namespace CLIENT_NS
