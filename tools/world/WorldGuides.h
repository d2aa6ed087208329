#pragma once
// The scripted world's guides: NPCs that take the own character to another
// map (World::npcTrips). A menu request to a guide of the current map starts
// a choice; the entries the client then takes, in turn, either end in a trip
// (the map is changed to its target) or open a destination list, whose row
// the client chooses next (MAP_TRASPORT, byte row) for the trip. The menu and
// the list are not shown: travel sends its choices at once, and a list shown
// then would stay open over the next map (a panel refuses to close in its
// first moments). The dead take no trips.
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/world/Payload.h"
#include "tools/world/World.h"

namespace scripted {

namespace guidecmd {
constexpr int8_t OPEN_UI_MENU = 33;     // request: short NPC
constexpr int8_t OPEN_UI_CONFIRM = 32;  // request: short NPC, byte entry
}  // namespace guidecmd

class WorldSession;

class WorldGuides {
 public:
  // Takes the frame when it is a guide's menu, entry or list row; false
  // leaves it to the others (another NPC's menu, a capsule's list).
  bool onFrame(WorldSession& session, const WireFrame& f);

  // The trips taken so far.
  int tripsTaken() const { return tripsTaken_; }

 private:
  // The trips of the current choice whose entries begin with those chosen.
  std::vector<const NpcTrip*> matching(WorldSession& session) const;
  void take(WorldSession& session, const NpcTrip& trip);

  std::optional<int> npc_;  // the guide whose menu is open
  std::vector<int> chosen_;
  bool listOpen_ = false;
  int tripsTaken_ = 0;
};

}  // namespace scripted
