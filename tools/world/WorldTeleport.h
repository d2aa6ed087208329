#pragma once
// The scripted world's answer to the go-to-player request: it keeps where
// the other characters it placed on the client's map stand, records every
// id asked for, and names the place the own character is to enter the map
// again at when that character is there.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "tools/world/Payload.h"

namespace scripted {

namespace worldcmd {
constexpr int8_t REQUEST_PLAYERS = 18;  // the go-to-player request: int id
}  // namespace worldcmd

class WorldTeleport {
 public:
  // The own character re-enters the map at once (no spaceship).
  static constexpr int kArrival = 2;

  void placed(int32_t id, int x, int y) { places_[id] = {x, y}; }
  void removed(int32_t id) { places_.erase(id); }
  // Records the request; the place of the asked character when it stands
  // on the map, else nothing (a short request is recorded as nothing).
  std::optional<std::pair<int, int>> goTo(const WireFrame& request);

  // Every id asked for, in order.
  const std::vector<int32_t>& requests() const { return requests_; }

 private:
  std::map<int32_t, std::pair<int, int>> places_;
  std::vector<int32_t> requests_;
};

}  // namespace scripted
