#pragma once
#include <vector>

#include "client/core/Tab.h"
#include "client/world/EffectInfoPaint.h"

namespace CLIENT_NS {

// A hit effect of the game data: its frames in play order.
class EffectCharPaint {
 public:
  int idEf = 0;
  std::vector<EffectInfoPaint> arrEfInfo;
};

}  // namespace CLIENT_NS
