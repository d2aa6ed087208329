#pragma once
// The own character's death and revival in the scripted world: the script
// kills the character where it stands (the death message, HP 0), and the
// client's request to be revived in town brings it back to life in its home
// map (21 + its race) with the HP the script chose, full unless set. A
// revival request of a living character is recorded and not answered.
#include <cstdint>
#include <optional>

#include "tools/world/Payload.h"

namespace scripted {

namespace worldcmd {
constexpr int8_t ME_DIE = -17;
constexpr int8_t ME_LIVE = -16;
constexpr int8_t RETURN_TOWN = -15;  // the client asks to be revived in town
}  // namespace worldcmd

class WorldSession;

class WorldDeath {
 public:
  // The home map of a race, where its characters are revived.
  static constexpr int kFirstHome = 21;
  // The arrival of a revival: the character is put down at the map's place.
  static constexpr int kReviveArrival = 0;

  // The death message at the character's last known place: the pk byte,
  // then the place it falls to.
  void kill(WorldSession& session);
  // The client's revival request.
  void returnTown(WorldSession& session);

  bool dead() const { return dead_; }
  // The HP the next revival gives (the character's full HP when none).
  void setReviveHp(std::optional<int32_t> hp) { reviveHp_ = hp; }
  int deaths() const { return deaths_; }
  // Every revival request, answered or not.
  int returnTownRequests() const { return returnRequests_; }

 private:
  bool dead_ = false;
  std::optional<int32_t> reviveHp_;
  int deaths_ = 0;
  int returnRequests_ = 0;
};

}  // namespace scripted
