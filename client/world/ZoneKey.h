#pragma once
#include "client/core/IndexedVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class ItemMap;
class Mob;
class Npc;

// The id the zone's lists find their objects by: a character's id, a
// monster's id, an NPC's template and a map item's id.
struct ZoneKey {
  int operator()(const Char& c) const;
  int operator()(const Mob& m) const;
  int operator()(const Npc& n) const;
  int operator()(const ItemMap& i) const;
};

// A list of the zone's objects of one kind, in the server's order, found by
// id in constant time.
template <class T>
using ZoneList = IndexedVector<T, ZoneKey>;

}  // namespace CLIENT_NS
