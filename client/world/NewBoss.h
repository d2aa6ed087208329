#pragma once
#include "client/core/Tab.h"
#include "client/world/Mob.h"

namespace CLIENT_NS {

// A large boss whose template brings its own frame sequence. The server's
// boss actions move it (filled in with the second handler); between them it
// keeps its place, plays its standing frames and dies as any monster.
class NewBoss : public Mob {
 public:
  using Mob::Mob;
  void update() override { updateLargeBoss(); }
};

}  // namespace CLIENT_NS
