#pragma once
// Not yet built: what the account link shares. Nothing makes or starts it.
#include "client/core/Tab.h"
#include "mod/foundation/ThreadActionUpdate.h"

namespace CLIENT_NS {

class ShareInfo : public ThreadActionUpdate<ShareInfo> {
 public:
  static constexpr int kIntervalMs = 1000;

 protected:
  int Interval() override { return kIntervalMs; }
  void update(int) override {}
};

}  // namespace CLIENT_NS
