#pragma once
// Not yet built: monsters. Only what the attack request reads, the position
// and size the effects and arrows read, and what the game data fills.
#include <memory>
#include <vector>

#include "client/core/Tab.h"
#include "client/world/MobTemplate.h"

namespace CLIENT_NS {

class Mob {
 public:
  // The monster kinds of the map set, by template id.
  static inline std::vector<std::shared_ptr<MobTemplate>> arrMobTemplate;

  int mobId = 0;
  int templateId = 0;
  bool isMobMe = false;  // a creature summoned by a character
  int x = 0, y = 0;
  int w = 0, h = 0;
};

}  // namespace CLIENT_NS
