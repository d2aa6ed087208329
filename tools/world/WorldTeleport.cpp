/*
 * Looks a place up by id; a complete request is recorded before the search, so an unknown id is
 * listed too.
 */
#include "tools/world/WorldTeleport.h"

#include "tools/world/Payload.h"

namespace scripted {

std::optional<std::pair<int, int>> WorldTeleport::goTo(const WireFrame& request) {
  PayloadReader r(request.payload);
  const int32_t id = r.i32();
  if (!r.ok()) return std::nullopt;
  requests_.push_back(id);
  const auto it = places_.find(id);
  if (it == places_.end()) return std::nullopt;
  return it->second;
}

}  // namespace scripted
