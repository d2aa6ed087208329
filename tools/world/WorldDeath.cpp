/*
 * Switches the character between alive and dead, and revives it by sending its points, its return
 * to life and its home map in that order.
 */
#include "tools/world/WorldDeath.h"

#include "tools/world/WorldSession.h"

namespace scripted {

void WorldDeath::kill(WorldSession& session) {
  if (!session.character()) return;
  dead_ = true;
  ++deaths_;
  PayloadWriter w;
  w.i8(session.character()->pk).i16(session.x()).i16(session.y());
  session.send(worldcmd::ME_DIE, w.bytes());
}

void WorldDeath::returnTown(WorldSession& session) {
  ++returnRequests_;
  const auto& me = session.character();
  if (!dead_ || !me) return;
  dead_ = false;
  PointsSpec& points = session.points();
  // This writes to the session's own points, so they keep the revival HP after the message.
  points.hp = reviveHp_.value_or(points.hpFull);
  session.send(worldcmd::ME_LOAD_POINT, points.bytes());
  session.send(worldcmd::ME_LIVE, {});
  // Gender 2 leads to map 23; without a given place the map's own x and y are used.
  session.changeMap(kFirstHome + me->gender, kReviveArrival, std::nullopt);
}

}  // namespace scripted
