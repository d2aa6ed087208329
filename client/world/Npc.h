#pragma once
// Not yet built: NPCs. Only the template table the game data fills.
#include <memory>
#include <vector>

#include "client/core/Tab.h"
#include "client/world/Char.h"
#include "client/world/NpcTemplate.h"

namespace CLIENT_NS {

class Npc : public Char {
 public:
  // The NPC kinds of the map set, by template id.
  static inline std::vector<std::shared_ptr<NpcTemplate>> arrNpcTemplate;
  // The NPC's kind. Filled in with the characters.
  NpcTemplate template_;
};

}  // namespace CLIENT_NS
