#pragma once
// The zone list of the scripted world: every map has the same zones, and
// the world answers the client's zone-list request with them.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/world/Payload.h"

namespace scripted {

namespace worldcmd {
constexpr int8_t OPEN_UI_ZONE = 29;  // the request, and the answer's command
constexpr int8_t CHANGE_ZONE = 21;   // the client asks to move to a zone
}  // namespace worldcmd

// One zone of the list: its number (not its place in the list), its
// fullness level, players and capacity, and its two top players when named.
struct ZoneSpec {
  int zone = 0, fullness = 0, players = 0, capacity = 10;
  std::string top1, top2;
  int32_t rank1 = 0, rank2 = 0;
};

// The zone-list answer: byte n, then per zone byte number, byte fullness,
// byte players, byte capacity, byte flag (1: the two top players follow,
// each UTF name and int rank).
Bytes zoneList(const std::vector<ZoneSpec>& zones);

}  // namespace scripted
