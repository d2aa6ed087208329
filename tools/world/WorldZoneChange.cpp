// A move to another zone of the same map: the world answers with the map
// cleared and sent again, its zone the one asked for and the character where
// it last reported itself, entered at once.
#include "tools/world/WorldSession.h"
#include "tools/world/WorldZone.h"

namespace scripted {
namespace {
constexpr int kArrivalAtOnce = 2;
constexpr int kHighestZone = 127;
}  // namespace

void WorldSession::onChangeZone(const WireFrame& f) {
  PayloadReader r(f.payload);
  const int zone = r.i8();
  ++zoneRequests_;
  if (!r.ok() || !me_ || mapId_ < 0 || zone < 0 || zone > kHighestZone) return;
  send(worldcmd::MAP_CLEAR, {});
  enterMap(mapId_, kArrivalAtOnce, std::make_pair(lastX_, lastY_), zone);
}

}  // namespace scripted
