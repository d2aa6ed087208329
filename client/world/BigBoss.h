#pragma once
#include "client/core/Tab.h"
#include "client/world/Mob.h"

namespace CLIENT_NS {

// The first large boss (monster template 70). The server's boss actions move it
// (filled in with the second handler); between them it keeps its place,
// plays its standing frames and dies as any monster.
class BigBoss : public Mob {
 public:
  using Mob::Mob;
  void update() override { updateLargeBoss(); }
};

}  // namespace CLIENT_NS
