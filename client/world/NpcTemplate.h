#pragma once
// Not yet built: NPC templates. Only the id the bubbles test.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class NpcTemplate {
 public:
  int npcTemplateId = 0;
};

}  // namespace CLIENT_NS
