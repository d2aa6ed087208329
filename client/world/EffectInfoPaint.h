#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// One frame of a character effect: a small image and its offset.
class EffectInfoPaint {
 public:
  int dx = 0;
  int dy = 0;
  int idImg = 0;
};

}  // namespace CLIENT_NS
