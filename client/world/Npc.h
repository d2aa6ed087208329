#pragma once
// Not yet built: non-player characters. Only the template id the canvas's
// menu answers send.
#include "client/core/Tab.h"
#include "client/world/Char.h"

namespace CLIENT_NS {

class NpcTemplate {
 public:
  int npcTemplateId = 0;
};

class Npc : public Char {
 public:
  NpcTemplate template_;
};

}  // namespace CLIENT_NS
