/*
 * Draws the tree as an NPC unless the paint hook returns true.
 */
#include "client/world/MagicTree.h"

#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {

void MagicTree::paint(mGraphics& g) {
  if (!GameEvents::OnMagicTreePaint(*this, g)) Npc::paint(g);
}

}  // namespace CLIENT_NS
