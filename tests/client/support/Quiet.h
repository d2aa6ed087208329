#pragma once
// Whether the connection between this instance and a scripted server has
// gone quiet: every frame the server sent has been handed on by the
// client's receive thread (it waits for the next GUI pass) and every
// message the client queued has been written and read by the server. A
// connection neither session holds any more is quiet.
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "tests/support/TestServer.h"

namespace testsupport {

inline bool connectionQuiet(const TestServer::Client& server) {
  // False when the session holds the connection and it is not quiet yet.
  const auto quietOn = [&](const auto& traffic) {
    if (!traffic || traffic->localPort != server.peerPort()) return true;
    return traffic->framesIn >= server.framesSent() && !traffic->sending &&
           server.frameCount() >= traffic->framesOut;
  };
  return quietOn(CLIENT_NS::Session_ME::traffic()) && quietOn(CLIENT_NS::Session_ME2::traffic());
}

}  // namespace testsupport
