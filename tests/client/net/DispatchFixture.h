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
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "tests/client/support/Flush.h"
#include "tests/support/TestServer.h"

namespace dispatch {

using namespace std::chrono_literals;
using testsupport::Bytes;

class DispatchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    closeSessions();
    CLIENT_NS::Session_ME::gI().setHandler(CLIENT_NS::Controller::gI());
    CLIENT_NS::Session_ME2::gI().setHandler(CLIENT_NS::Controller::gI());
    CLIENT_NS::Session_ME::gI().connect("127.0.0.1", server.port());
    client = &server.client(0);
    ASSERT_TRUE(client->waitForBytes(3));
    client->sendKey({.rawKey = {0x35, 0x17, 0x5a}});
    ASSERT_TRUE(testsupport::eventually([] { return CLIENT_NS::Controller::pendingConnectionEvents() == 1; }));
    CLIENT_NS::Controller::clearConnectionEvents();
    seenFrames_ = client->frames().size();
  }
  void TearDown() override { closeSessions(); }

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
  // Every message sent before has been handled (the dispatcher still runs),
  // and every request the client made before has arrived.
  bool flush() { return testsupport::flush(*client); }
  // The requests the client sent since the last call (a flush makes sure
  // they all came), the flush markers left out.
  std::vector<testsupport::WireFrame> requests() {
    EXPECT_TRUE(flush());
    const auto all = client->frames();
    std::vector<testsupport::WireFrame> out;
    for (size_t i = seenFrames_; i < all.size(); ++i) {
      if (all[i].command != testsupport::kMarker) out.push_back(all[i]);
    }
    seenFrames_ = all.size();
    return out;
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
  static void closeSessions() {
    CLIENT_NS::Session_ME::gI().close();
    CLIENT_NS::Session_ME2::gI().close();
    CLIENT_NS::Session_ME::gI().clearSendingMessage();
    CLIENT_NS::Session_ME2::gI().clearSendingMessage();
    CLIENT_NS::Controller::clearConnectionEvents();
    CLIENT_NS::Controller::isStopReadMessage = false;
  }
  size_t seenFrames_ = 0;
};

}  // namespace dispatch
