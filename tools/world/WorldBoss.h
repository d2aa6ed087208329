#pragma once
// Bosses of the scripted world: characters standing in one zone of a map,
// the server's notices that announce them, and the answers to the client's
// zone changes (the zone entered anew, a full zone's pop-up, or nothing).
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tools/world/Payload.h"
#include "tools/world/WorldZone.h"

namespace scripted {

class WorldSession;

namespace worldcmd {
constexpr int8_t CHAT_VIP = 93;         // the scrolling announcement line
constexpr int8_t SERVER_MESSAGE = -25;  // a notice in the info line
constexpr int8_t OPEN_UI_SAY = 38;      // an NPC's multi-line pop-up
}  // namespace worldcmd

// A boss character standing in zone `zone` of map `map`; arrival 1 lands it
// by spaceship (still landing while the flight plays).
struct BossSpec {
  int32_t id = -1000;
  std::string name;
  int map = 0, zone = 0;
  int x = 0, y = 0;
  int arrival = 0;
};

// What the world's bosses and zone changes are.
struct BossWorldSpec {
  std::vector<BossSpec> bosses;
  // A change to one of these zones is answered with the full-zone pop-up.
  std::set<int> fullZones;
  // A change to one of these zones is not answered at all.
  std::set<int> silentZones;
  // The zone-list request is answered (with World::zones) only when set.
  bool answersZoneList = true;
  // The NPC that speaks the pop-ups (it stands in every map the world sends).
  int npcId = 0;
  std::string fullText = "Khu vực này đã đầy, hãy chọn khu vực khác";
};

// One client's bosses and zone changes.
class WorldBoss {
 public:
  explicit WorldBoss(const BossWorldSpec& spec) : spec_(spec) {}

  // A zone-change request for zone: recorded; false when the zone stays
  // silent or says it is full (the session then sends no map).
  bool answersZoneChange(WorldSession& s, int zone);
  // A map was sent: the bosses of its zone stand in it.
  void entered(WorldSession& s, int map, int zone);
  // The zone the character is in.
  int zone() const { return zone_; }
  // The zone-change requests, zone by zone in order.
  const std::vector<int>& zoneRequests() const { return requests_; }

  // An announcement's payload, for the scrolling line and the info-line
  // notice alike.
  static Bytes notice(const std::string& text);
  static Bytes npcSay(int npcId, const std::string& text);

 private:
  const BossWorldSpec& spec_;
  int zone_ = 0;
  std::vector<int> requests_;
};

}  // namespace scripted
