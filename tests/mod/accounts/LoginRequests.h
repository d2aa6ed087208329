#pragma once
// The login requests a client sent on one connection of the test server.
#include <vector>

#include "tests/support/GameWorld.h"

namespace logintest {

inline bool isLogin(const testsupport::WireFrame& f) {
  return f.command == testsupport::worldcmd::NOT_LOGIN && !f.payload.empty() &&
         f.payload[0] == testsupport::worldcmd::LOGIN;
}

// The payloads of the login requests on the connection, in order.
template <class Connection>
std::vector<testsupport::Bytes> loginsOn(Connection& connection) {
  std::vector<testsupport::Bytes> out;
  for (const auto& f : connection.frames()) {
    if (isLogin(f)) out.push_back(f.payload);
  }
  return out;
}

}  // namespace logintest
