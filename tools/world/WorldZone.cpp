/*
 * Writes the zones into one payload; an empty top1 alone leaves out both top players, even when
 * top2 is named.
 */
#include "tools/world/WorldZone.h"

namespace scripted {

Bytes zoneList(const std::vector<ZoneSpec>& zones) {
  PayloadWriter w;
  w.i8(static_cast<int>(zones.size()));
  for (const auto& z : zones) {
    const bool tops = !z.top1.empty();
    w.i8(z.zone).i8(z.fullness).i8(z.players).i8(z.capacity).i8(tops ? 1 : 0);
    if (tops) w.utf(z.top1).i32(z.rank1).utf(z.top2).i32(z.rank2);
  }
  return w.bytes();
}

}  // namespace scripted
