#pragma once
#include <vector>

#include "client/core/Tab.h"
#include "client/world/EffectInfoPaint.h"

namespace CLIENT_NS {

// The frame list of one character or server effect (game data).
class EffectCharPaint {
 public:
  int idEf = 0;
  std::vector<EffectInfoPaint> arrEfInfo;
};

}  // namespace CLIENT_NS
