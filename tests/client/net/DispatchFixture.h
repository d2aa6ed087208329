#pragma once
// A client's main session, keyed, on a scripted server; the test thread
// plays the main thread and pumps the GUI pass that dispatches messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/net/Controller.h"
#include "client/net/MessageRoute.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "tests/support/TestServer.h"

namespace dispatch {

using namespace std::chrono_literals;
using testsupport::Bytes;

class DispatchFixture : public ::testing::Test {
 protected:
  static constexpr int8_t kMark = 98;  // a free command: everything before it was dispatched

  void SetUp() override {
    closeSessions();
    CLIENT_NS::Session_ME::gI().setHandler(CLIENT_NS::Controller::gI());
    CLIENT_NS::Session_ME2::gI().setHandler(CLIENT_NS::Controller::gI());
    marked() = false;
    oldMark_ = CLIENT_NS::Controller::replaceRoute(Table::First, kMark, [](CLIENT_NS::Message&) { marked() = true; });
    CLIENT_NS::Session_ME::gI().connect("127.0.0.1", server.port());
    client = &server.client(0);
    ASSERT_TRUE(client->waitForBytes(3));
    client->sendKey({.rawKey = {0x35, 0x17, 0x5a}});
    ASSERT_TRUE(testsupport::eventually([] { return CLIENT_NS::Controller::pendingConnectionEvents() == 1; }));
    CLIENT_NS::Controller::clearConnectionEvents();
  }
  void TearDown() override {
    closeSessions();
    CLIENT_NS::Controller::replaceRoute(Table::First, kMark, oldMark_);
  }

  void send(int8_t command, const Bytes& payload = {}) { client->sendFrame(command, payload); }
  // Plays GUI passes until cond holds.
  bool pumpUntil(const std::function<bool()>& cond, std::chrono::milliseconds timeout = 5s) {
    return testsupport::eventually(
        [&] {
          CLIENT_NS::Session_ME::update();
          CLIENT_NS::Session_ME2::update();
          return cond();
        },
        timeout);
  }
  // Sends a marker and pumps until it was dispatched: every message sent
  // before it has been handled, and the dispatcher still runs.
  bool flush() {
    marked() = false;
    send(kMark);
    return pumpUntil([] { return marked(); });
  }
  // The frames the client sent with this command (and, for an envelope,
  // this first payload byte).
  std::vector<testsupport::WireFrame> sent(int8_t command, std::optional<int8_t> sub = std::nullopt) const {
    std::vector<testsupport::WireFrame> out;
    for (const auto& f : client->frames()) {
      if (f.command != command) continue;
      if (sub && (f.payload.empty() || static_cast<int8_t>(f.payload[0]) != *sub)) continue;
      out.push_back(f);
    }
    return out;
  }

  testsupport::TestServer server;
  testsupport::TestServer::Client* client = nullptr;

 private:
  using Table = CLIENT_NS::MessageRoute::Table;
  static bool& marked() {
    static bool m = false;
    return m;
  }
  static void closeSessions() {
    CLIENT_NS::Session_ME::gI().close();
    CLIENT_NS::Session_ME2::gI().close();
    CLIENT_NS::Session_ME::gI().clearSendingMessage();
    CLIENT_NS::Session_ME2::gI().clearSendingMessage();
    CLIENT_NS::Controller::clearConnectionEvents();
    CLIENT_NS::Controller::isStopReadMessage = false;
  }
  CLIENT_NS::MessageRoute::Handler oldMark_ = nullptr;
};

}  // namespace dispatch
