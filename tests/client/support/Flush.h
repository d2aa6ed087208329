#pragma once
// The marker flush: once it returns true, everything the scripted server sent
// before it has been dispatched by the client, and every request the client
// queued before it (those the dispatched messages raised included) has
// reached the server. A test can then say that nothing else came without
// waiting for it.
#include <atomic>
#include <chrono>

#include "client/net/Controller.h"
#include "client/net/ISession.h"
#include "client/net/Message.h"
#include "client/net/MessageRoute.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "tests/support/TestServer.h"

namespace testsupport {

// How many markers the client has dispatched. flush() routes the marker here
// for its duration; a test that puts its own handler on a session counts the
// marker itself with markerDispatched().
inline std::atomic<int>& markersDispatched() {
  static std::atomic<int> n{0};
  return n;
}
inline void markerDispatched() { ++markersDispatched(); }

// The server sends the marker and the test thread plays the GUI pass of both
// sessions until the client dispatched it: every message the server sent
// before has been handled. Works on a connection not keyed yet, too.
inline bool flushIncoming(TestServer::Client& server, std::chrono::milliseconds timeout = 5s) {
  using CLIENT_NS::Controller;
  using Table = CLIENT_NS::MessageRoute::Table;
  const int dispatched = markersDispatched();
  const auto old = Controller::replaceRoute(Table::First, kMarker, [](CLIENT_NS::Message&) { markerDispatched(); });
  server.sendFrame(kMarker, {});
  const bool handled = eventually(
      [&] {
        CLIENT_NS::Session_ME::update();
        CLIENT_NS::Session_ME2::update();
        return markersDispatched() > dispatched;
      },
      timeout);
  Controller::replaceRoute(Table::First, kMarker, old);
  return handled;
}

// flushIncoming, then `session` (keyed) sends the marker and the server
// waits for it: every request queued before, those the handled messages
// raised included, has arrived.
inline bool flush(TestServer::Client& server, CLIENT_NS::ISession& session = CLIENT_NS::Session_ME::gI(),
                  std::chrono::milliseconds timeout = 5s) {
  if (!flushIncoming(server, timeout)) return false;
  const size_t arrived = server.count(kMarker);
  session.sendMessage(CLIENT_NS::Message(kMarker));
  return server.waitForCount(kMarker, arrived + 1, timeout);
}

}  // namespace testsupport
