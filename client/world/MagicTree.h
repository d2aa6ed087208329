#pragma once
#include "client/core/Tab.h"
#include "client/world/Npc.h"

namespace CLIENT_NS {

// The magic bean tree of the own home: an NPC of template 4 that the map
// entry makes and the game screen keeps as GameScr::magicTree. It stands and
// is drawn like any NPC. Its beans, growth timer and menu are filled in with
// the world messages.
class MagicTree : public Npc {
 public:
  static constexpr int kTemplateId = 4;
  MagicTree(int npcId, int status, int cx, int cy, int templateId, int avatar)
      : Npc(npcId, status, cx, cy, templateId, avatar) {}
};

}  // namespace CLIENT_NS
