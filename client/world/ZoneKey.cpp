/*
 * Gives the zone's lists the int key of an object, one overload per kind.
 */
#include "client/world/ZoneKey.h"

#include "client/world/Char.h"
#include "client/world/ItemMap.h"
#include "client/world/Mob.h"
#include "client/world/Npc.h"

namespace CLIENT_NS {

int ZoneKey::operator()(const Char& c) const { return c.charID; }
int ZoneKey::operator()(const Mob& m) const { return m.mobId; }
// Two NPCs of one template get the same key.
int ZoneKey::operator()(const Npc& n) const { return n.templateId(); }
int ZoneKey::operator()(const ItemMap& i) const { return i.itemMapID; }

}  // namespace CLIENT_NS
