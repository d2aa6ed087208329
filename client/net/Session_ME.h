#pragma once
#include <atomic>

#include "client/core/Tab.h"
#include "client/net/SessionBase.h"

namespace CLIENT_NS {

// The main session, to the chosen game server.
class Session_ME final : public SessionBase<Session_ME> {
 public:
  static constexpr bool kPrimary = true;
  static constexpr const char* kName = "Session_ME";
  // Passed as isMain with every connection event.
  static inline std::atomic<bool> isMainSession{true};
};

extern template class SessionBase<Session_ME>;

}  // namespace CLIENT_NS
