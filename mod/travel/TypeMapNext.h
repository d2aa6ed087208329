#pragma once
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// How a link of the map graph is taken, and what its info holds. A link read
// from a text keeps whatever number the text gives, named or not.
enum class TypeMapNext : int32_t {
  None = -1,         // never used in links
  AutoWaypoint = 0,  // info empty: the exit whose caption is the target's name
  NpcMenu = 1,       // info: NPC id, then the menu entries to choose, in order
  NpcPanel = 2,      // info: NPC id, menu entry, destination-list index
  Position = 3,      // info: x, y in pixels
  Capsule = 4,       // info: the entry's index in the capsule's destination list
};

}  // namespace CLIENT_NS
