#include "tools/world/WorldBoss.h"

#include "tools/world/World.h"
#include "tools/world/WorldSession.h"

namespace scripted {

void WorldBoss::changeZone(WorldSession& s, const Bytes& request) {
  PayloadReader r(request);
  const int zone = r.i8();
  if (!r.ok()) return;
  requests_.push_back(zone);
  if (spec_.silentZones.contains(zone)) return;
  if (spec_.fullZones.contains(zone)) {
    s.send(worldcmd::OPEN_UI_SAY, npcSay(spec_.npcId, spec_.fullText));
    return;
  }
  const MapSpec* described = s.world().map(s.mapId());
  if (!described) return;
  MapSpec m = *described;
  m.zone = zone;
  m.x = s.x();
  m.y = s.y();
  // Entered at once, where the character stood.
  constexpr int kAtOnce = 2;
  s.send(worldcmd::MAP_CLEAR, {});
  s.send(worldcmd::MAP_INFO, m.mapInfo(kAtOnce));
  entered(s, m.id, zone);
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
