#pragma once
// The scripted world's side of the own disciple: it sends the disciple's
// record on the test's word and when the client asks for it, records the
// client's status requests and answers each with the record in the asked
// status, and kills a character of the zone (the disciple placed there by
// the test) on its word.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/world/FrameSink.h"
#include "tools/world/Payload.h"

namespace scripted {

namespace petcmd {
constexpr int8_t PET_STATUS = -108;
constexpr int8_t PET_INFO = -107;
constexpr int8_t PLAYER_DIE = -8;
constexpr int8_t kRecord = 2;  // PET_INFO: the full record follows
}  // namespace petcmd

// The disciple's record as the disciple message carries it.
struct PetSpec {
  int head = 3;
  int32_t hp = 100, maxHp = 100, mp = 100, maxMp = 100, damage = 10;
  std::string name = "Đệ tử";
  std::string level = "Tân thủ";
  int64_t power = 2000, potential = 0;
  int status = 0;
  int stamina = 1000, maxStamina = 1000;
};

class WorldPet {
 public:
  explicit WorldPet(FrameSink& out) : out_(out) {}

  // Sees every frame the client sends; takes none away from the others.
  void onFrame(const WireFrame& f);

  // Sends the record.
  void record(const PetSpec& pet);
  // The character id dies where it stands (x, y); the record's HP goes to 0
  // and is sent again.
  void kill(int32_t id, int x, int y);

  // The statuses the client asked for, in order.
  const std::vector<int>& statusRequests() const { return statusRequests_; }
  const PetSpec& pet() const { return pet_; }

 private:
  FrameSink& out_;
  PetSpec pet_;
  std::vector<int> statusRequests_;
};

}  // namespace scripted
