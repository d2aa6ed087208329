#pragma once
// Not yet built: what the attack sender sends. Only its worker and switch;
// the info line that shows the new state comes with the mod's texts.
#include "client/core/Tab.h"
#include "mod/foundation/ThreadActionUpdate.h"

namespace CLIENT_NS {

class AutoSendAttack : public ThreadActionUpdate<AutoSendAttack> {
 public:
  static constexpr int kIntervalMs = 100;
  static void toggleAutoAttack() { gI().toggle(); }

 protected:
  int Interval() override { return kIntervalMs; }
  void update(int) override {}
};

}  // namespace CLIENT_NS
