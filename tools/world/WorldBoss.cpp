/*
 * Decides whether a zone change goes ahead and, once the session has sent a map, adds the bosses
 * whose map and zone both match.
 */
#include "tools/world/WorldBoss.h"

#include "tools/world/World.h"
#include "tools/world/WorldSession.h"

namespace scripted {

bool WorldBoss::answersZoneChange(WorldSession& s, int zone) {
  requests_.push_back(zone);
  // Silence is tested before fullness, so a zone in both sets gets no pop-up; the request is
  // recorded either way.
  if (spec_.silentZones.contains(zone)) return false;
  if (spec_.fullZones.contains(zone)) {
    s.send(worldcmd::OPEN_UI_SAY, npcSay(spec_.npcId, spec_.fullText));
    return false;
  }
  return true;
}

void WorldBoss::entered(WorldSession& s, int map, int zone) {
  zone_ = zone;
  for (const auto& b : spec_.bosses) {
    if (b.map != map || b.zone != zone) continue;
    PlayerSpec p;
    p.id = b.id;
    p.name = b.name;
    p.x = b.x;
    p.y = b.y;
    p.arrival = b.arrival;
    s.addPlayer(p);
  }
}

Bytes WorldBoss::notice(const std::string& text) {
  PayloadWriter w;
  w.utf(text);
  return w.bytes();
}

Bytes WorldBoss::npcSay(int npcId, const std::string& text) {
  PayloadWriter w;
  w.i16(npcId).utf(text);
  return w.bytes();
}

}  // namespace scripted
