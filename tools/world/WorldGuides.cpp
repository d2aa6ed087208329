/*
 * Follows the client's menu choices until they single out one trip. A menu request sets the guide,
 * and each confirmed entry lengthens the chosen path. A trip whose entries equal that path is
 * taken at once if it has no row; otherwise its list counts as open and a later frame brings the
 * row. Guide, path and open list describe one choice, so they are reset together when it ends. A
 * true result keeps the session from offering the frame to its other handlers, even when nothing
 * was sent.
 */
#include "tools/world/WorldGuides.h"

#include <algorithm>

#include "tools/world/WorldSession.h"

namespace scripted {

namespace {
// Races 0 to 2: the own home and station are the first race's plus the race.
constexpr int kLastRace = 2;
}  // namespace

std::vector<const NpcTrip*> WorldGuides::matching(WorldSession& session) const {
  std::vector<const NpcTrip*> out;
  if (!npc_) return out;
  for (const auto& t : session.world().npcTrips) {
    // The size test has to come before std::equal, which reads as many entries as were chosen and
    // would run past a shorter list. After the choice 1, a trip with entries 1, 0 still matches
    // and one with 0, 1 does not.
    if (t.fromMap != session.mapId() || t.npc != *npc_ || t.entries.size() < chosen_.size()) continue;
    if (std::equal(chosen_.begin(), chosen_.end(), t.entries.begin())) out.push_back(&t);
  }
  return out;
}

void WorldGuides::take(WorldSession& session, const NpcTrip& trip) {
  npc_.reset();
  chosen_.clear();
  listOpen_ = false;
  int to = trip.toMap;
  // The race is held to 0 to 2, so an ownRace trip to map 24 ends in 24, 25 or 26.
  if (trip.ownRace && session.character()) to += std::clamp(session.character()->gender, 0, kLastRace);
  ++tripsTaken_;
  session.changeMap(to, trip.arrival, std::nullopt);
}

bool WorldGuides::onFrame(WorldSession& session, const WireFrame& f) {
  PayloadReader r(f.payload);
  switch (f.command) {
    case guidecmd::OPEN_UI_MENU: {
      const int npc = r.i16();
      if (!r.ok()) return false;
      const auto& trips = session.world().npcTrips;
      const bool guide = std::any_of(trips.begin(), trips.end(),
                                     [&](const NpcTrip& t) { return t.fromMap == session.mapId() && t.npc == npc; });
      if (!guide) return false;
      npc_ = npc;
      chosen_.clear();
      listOpen_ = false;
      return true;
    }
    case guidecmd::OPEN_UI_CONFIRM: {
      const int npc = r.i16(), entry = r.i8();
      // An empty npc_ differs from every number, so an entry without an open guide menu is left to
      // the others too.
      if (!r.ok() || npc_ != npc || listOpen_) return false;
      if (!session.character() || session.death().dead()) return true;
      chosen_.push_back(entry);
      const auto trips = matching(session);
      if (trips.empty()) {
        // No trip starts so: the menu is over.
        npc_.reset();
        chosen_.clear();
        return true;
      }
      bool list = false;
      for (const NpcTrip* t : trips) {
        if (t->entries.size() != chosen_.size()) continue;
        // A trip without a row wins even when one with a row and the same entries stands earlier
        // in the list.
        if (!t->row) {
          take(session, *t);
          return true;
        }
        list = true;
      }
      // The entry opens the destination list; its row comes next.
      listOpen_ = list;
      return true;
    }
    case worldcmd::MAP_TRASPORT: {
      if (!listOpen_) return false;
      const int row = r.i8();
      if (!r.ok()) return true;
      for (const NpcTrip* t : matching(session)) {
        if (t->entries.size() == chosen_.size() && t->row == row) {
          if (session.character() && !session.death().dead()) take(session, *t);
          return true;
        }
      }
      // A row no trip has: the list is over.
      npc_.reset();
      chosen_.clear();
      listOpen_ = false;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace scripted
