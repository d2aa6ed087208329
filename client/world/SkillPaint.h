#pragma once
#include <vector>

#include "client/core/Tab.h"
#include "client/world/SkillInfoPaint.h"

namespace CLIENT_NS {

// A skill animation of the game data: standing and flying frames and the hit
// effect it leaves on its targets.
class SkillPaint {
 public:
  int id = 0;
  int effectHappenOnMob = 80;
  int numEff = 0;
  std::vector<SkillInfoPaint> skillStand;
  std::vector<SkillInfoPaint> skillfly;
};

}  // namespace CLIENT_NS
