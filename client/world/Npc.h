#pragma once
// Not yet built: NPCs. Only the template the bubbles test.
#include "client/core/Tab.h"
#include "client/world/Char.h"
#include "client/world/NpcTemplate.h"

namespace CLIENT_NS {

class Npc : public Char {
 public:
  NpcTemplate template_;
};

}  // namespace CLIENT_NS
