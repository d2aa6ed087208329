#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// One frame of a skill animation: the character's pose (status), up to three
// effect pictures with their offsets and the arrow it starts (-1 none).
class SkillInfoPaint {
 public:
  int status = 0;
  int effS0Id = 0, e0dx = 0, e0dy = 0;
  int effS1Id = 0, e1dx = 0, e1dy = 0;
  int effS2Id = 0, e2dx = 0, e2dy = 0;
  int arrowId = -1, adx = 0, ady = 0;
};

}  // namespace CLIENT_NS
