/*
 * Keeps the disciple's last record and sends it whole after each change, so a status request or a
 * death builds on what was sent before.
 */
#include "tools/world/WorldPet.h"

namespace scripted {

namespace {
constexpr int kNoItems = 0;
constexpr int kNoSkills = 0;
constexpr int kCritical = 1;
constexpr int kDefence = 5;
constexpr int kNoPk = 0;
}  // namespace

void WorldPet::onFrame(const WireFrame& f) {
  if (f.command == petcmd::PET_INFO) {
    record(pet_);
    return;
  }
  if (f.command != petcmd::PET_STATUS) return;
  PayloadReader r(f.payload);
  const int status = r.i8();
  if (!r.ok()) return;
  statusRequests_.push_back(status);
  pet_.status = status;
  record(pet_);
}

void WorldPet::record(const PetSpec& pet) {
  // onFrame and kill pass pet_ itself, which makes this a self-assignment that changes nothing; a
  // record from outside replaces the stored one.
  pet_ = pet;
  PayloadWriter w;
  w.i8(petcmd::kRecord).i16(pet.head).i8(kNoItems);
  w.i32(pet.hp).i32(pet.maxHp).i32(pet.mp).i32(pet.maxMp).i32(pet.damage);
  w.utf(pet.name).utf(pet.level).i64(pet.power).i64(pet.potential);
  w.i8(pet.status).i16(pet.stamina).i16(pet.maxStamina).i8(kCritical).i16(kDefence).i8(kNoSkills);
  out_.send(petcmd::PET_INFO, w.bytes());
}

void WorldPet::kill(int32_t id, int x, int y) {
  PayloadWriter w;
  w.i32(id).i8(kNoPk).i16(x).i16(y);
  out_.send(petcmd::PLAYER_DIE, w.bytes());
  // The stored hp stays 0, so later answers carry 0 as well until a new record is given.
  pet_.hp = 0;
  record(pet_);
}

}  // namespace scripted
