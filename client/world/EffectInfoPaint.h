#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// One frame of a hit effect: a small image and its offset from the target.
class EffectInfoPaint {
 public:
  int idImg = 0;
  int dx = 0;
  int dy = 0;
};

}  // namespace CLIENT_NS
