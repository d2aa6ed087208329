#pragma once
// The account manager link's status snapshot: switched on, its worker sends
// the own character's and the disciple's state with the map every second
// through SocketClient, skipping the snapshot while the character has no name
// (before login). Dormant: nothing switches it on.
#include <nlohmann/json.hpp>

#include "client/core/Tab.h"
#include "mod/foundation/ThreadActionUpdate.h"

namespace CLIENT_NS {

class ShareInfo : public ThreadActionUpdate<ShareInfo> {
 public:
  static constexpr int kIntervalMs = 1000;

  // The "updateInfo" message as it stands now (takes the world lock); null
  // while the own character has no name.
  static nlohmann::ordered_json snapshot();

 protected:
  int Interval() override { return kIntervalMs; }
  void update(int) override;
};

}  // namespace CLIENT_NS
