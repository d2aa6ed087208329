#pragma once
#include <atomic>

#include "client/core/Tab.h"
#include "client/net/SessionBase.h"

namespace CLIENT_NS {

// The second session, to the address the server names in the key message;
// carries the resource requests while it is up.
class Session_ME2 final : public SessionBase<Session_ME2> {
 public:
  static constexpr bool kPrimary = false;
  static constexpr const char* kName = "Session_ME2";
  // Passed as isMain with every connection event.
  static inline std::atomic<bool> isMainSession{false};
};

extern template class SessionBase<Session_ME2>;

}  // namespace CLIENT_NS
