#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "client/core/GameMidlet.h"
#include "client/net/Controller.h"
#include "client/net/IMessageHandler.h"
#include "client/net/Message.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/world/ServerListScreen.h"
#include "tests/client/support/Flush.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestServer.h"

namespace {

using namespace CLIENT_NS;
using namespace std::chrono_literals;
using testsupport::Bytes;
using testsupport::eventually;
using testsupport::KeySpec;
using testsupport::PayloadWriter;
using testsupport::SendPlan;
using testsupport::TestServer;

enum class Ev { ConnectOK, ConnectionFail, Disconnected };

struct Event {
  Ev kind;
  bool isMain;
  bool operator==(const Event&) const = default;
};

struct Received {
  int8_t command;
  Bytes payload;
};

// Records what both sessions hand over: messages on the test thread (which
// plays the main thread and pumps update()), events on session threads. The
// flush marker is counted, not recorded.
class RecordingHandler : public IMessageHandler {
 public:
  void onMessage(Message& msg) override {
    if (msg.command == testsupport::kMarker) {
      testsupport::markerDispatched();
      return;
    }
    auto& r = msg.reader();
    std::vector<int8_t> data(static_cast<size_t>(r.available()));
    r.read(data);
    messages.push_back({msg.command, Bytes(data.begin(), data.end())});
    if (hook) hook(msg);
  }
  void onConnectionFail(bool isMain) override { push({Ev::ConnectionFail, isMain}); }
  void onDisconnected(bool isMain) override { push({Ev::Disconnected, isMain}); }
  void onConnectOK(bool isMain) override { push({Ev::ConnectOK, isMain}); }

  std::vector<Event> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  bool waitForEvents(size_t n, std::chrono::milliseconds timeout = 5s) const {
    return eventually([&] { return events().size() >= n; }, timeout);
  }

  std::vector<Received> messages;
  std::function<void(Message&)> hook;

 private:
  void push(Event e) {
    std::lock_guard lock(mutex_);
    events_.push_back(e);
  }
  mutable std::mutex mutex_;
  std::vector<Event> events_;
};

Message outgoing(int command, const Bytes& payload) {
  Message m(command);
  for (uint8_t b : payload) m.writer().writeByte(static_cast<int8_t>(b));
  return m;
}

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Session_ME::gI().close();
    Session_ME2::gI().close();
    Session_ME::gI().clearSendingMessage();
    Session_ME2::gI().clearSendingMessage();
    Session_ME::gI().setHandler(&handler);
    Session_ME2::gI().setHandler(&handler);
    Controller::isStopReadMessage = false;
    std::lock_guard lock(worldLock());
    GameMidlet::IP2 = "unset";
    GameMidlet::PORT2 = -1;
    GameMidlet::isConnect2 = false;
  }

  void TearDown() override {
    {
      std::lock_guard lock(worldLock());
      Session_ME::gI().setHandler(nullptr);
      Session_ME2::gI().setHandler(nullptr);
    }
    Session_ME::gI().close();
    Session_ME2::gI().close();
    Controller::isStopReadMessage = false;
  }

  // Plays the GUI pass until n messages were dispatched.
  bool pumpUntil(size_t n, std::chrono::milliseconds timeout = 5s) {
    return eventually(
        [&] {
          Session_ME::update();
          Session_ME2::update();
          return handler.messages.size() >= n;
        },
        timeout);
  }
  void pumpFor(std::chrono::milliseconds span) {
    eventually(
        [&] {
          Session_ME::update();
          Session_ME2::update();
          return false;
        },
        span);
  }

  // Connects the main session to server and completes the key exchange.
  TestServer::Client& connectKeyed(TestServer& server, const KeySpec& key = {}) {
    Session_ME::gI().connect("127.0.0.1", server.port());
    auto& c = server.client(0);
    EXPECT_TRUE(c.waitForBytes(3));
    c.sendKey(key);
    EXPECT_TRUE(handler.waitForEvents(1));
    return c;
  }

  RecordingHandler handler;
};

TEST_F(SessionTest, KeyRequestGoesFirstAndQueuedRequestsFollowKeyed) {
  testsupport::LogCapture log;
  const std::string secret = "PAYLOAD-NOT-FOR-LOGS";
  Session_ME::gI().sendMessage(outgoing(5, {1, 2, 3, 4, 5}));
  Session_ME::gI().sendMessage(outgoing(6, Bytes(secret.begin(), secret.end())));
  TestServer server;
  Session_ME::gI().connect("127.0.0.1", server.port());
  auto& c = server.client(0);
  ASSERT_TRUE(c.waitForBytes(3));
  // Nothing else goes out before the key: the bytes after the request are the
  // queue, keyed (checked below).
  EXPECT_EQ(c.received(), (Bytes{0xE5, 0x00, 0x00}));
  ASSERT_TRUE(handler.waitForEvents(1));
  EXPECT_EQ(handler.events()[0], (Event{Ev::ConnectOK, true}));
  EXPECT_TRUE(Session_ME::gI().isConnected());

  // Raw key 5A 0F C3: the key is 5A 55 96 (running XOR).
  c.sendKey({.rawKey = {0x5A, 0x0F, 0xC3}});
  ASSERT_TRUE(c.waitForFrames(3));
  // Frame 05 00 05 01 02 03 04 05 XOR 5A 55 96 5A 55 96 5A 55, worked by
  // hand: the key wraps after three bytes and starts at position 0.
  const Bytes raw = c.received();
  const Bytes firstFrame(raw.begin() + 3, raw.begin() + 11);
  EXPECT_EQ(firstFrame, (Bytes{0x5F, 0x55, 0x93, 0x5B, 0x57, 0x95, 0x5E, 0x50}));
  const auto frames = c.frames();
  EXPECT_EQ(frames[1].command, 5);
  EXPECT_EQ(frames[2].command, 6);
  EXPECT_EQ(frames[2].payload, Bytes(secret.begin(), secret.end()));

  c.sendFrame(9, Bytes(secret.begin(), secret.end()));
  ASSERT_TRUE(pumpUntil(1));
  EXPECT_FALSE(log.contains(secret)) << log.all();
}

TEST_F(SessionTest, ReadAndWritePositionsAdvanceIndependently) {
  TestServer server;
  auto& c = connectKeyed(server, {.rawKey = {0x01, 0x02, 0x04, 0x08, 0x10}});
  // Alternate directions with lengths that leave the two positions apart.
  c.sendFrame(7, Bytes{9, 9});
  ASSERT_TRUE(pumpUntil(1));
  Session_ME::gI().sendMessage(outgoing(8, {1}));
  c.sendFrame(10, Bytes{1, 2, 3, 4, 5, 6, 7});
  Session_ME::gI().sendMessage(outgoing(12, {4, 5, 6, 7}));
  ASSERT_TRUE(pumpUntil(2));
  ASSERT_TRUE(c.waitForFrames(3));
  EXPECT_EQ(handler.messages[0].command, 7);
  EXPECT_EQ(handler.messages[0].payload, (Bytes{9, 9}));
  EXPECT_EQ(handler.messages[1].command, 10);
  EXPECT_EQ(handler.messages[1].payload, (Bytes{1, 2, 3, 4, 5, 6, 7}));
  const auto frames = c.frames();
  EXPECT_EQ(frames[1].command, 8);
  EXPECT_EQ(frames[1].payload, Bytes{1});
  EXPECT_EQ(frames[2].command, 12);
  EXPECT_EQ(frames[2].payload, (Bytes{4, 5, 6, 7}));
}

TEST_F(SessionTest, ThreeByteLengthsForTheBulkCommandsOnly) {
  TestServer server;
  Session_ME::gI().connect("127.0.0.1", server.port());
  auto& c = server.client(0);
  ASSERT_TRUE(c.waitForBytes(3));
  // Before the key, in the clear: 0x85 0x80 0x80 is a length of 5.
  c.sendRaw(Bytes{0xA9, 0x85, 0x80, 0x80, 1, 2, 3, 4, 5});
  ASSERT_TRUE(pumpUntil(1));
  EXPECT_EQ(handler.messages[0].command, -87);
  EXPECT_EQ(handler.messages[0].payload, (Bytes{1, 2, 3, 4, 5}));

  c.sendKey({.rawKey = {0x33, 0x99, 0x42}});
  struct Case {
    int8_t command;
    size_t size;
  };
  const Case cases[] = {{-87, 70000}, {-74, 300}, {-67, 1}, {-66, 0}, {-32, 65536}, {11, 17}, {66, 256},
                        {-88, 300}, {12, 65535}, {0, 2}, {127, 0}, {-128, 3}};
  for (const auto& k : cases) {
    Bytes payload(k.size);
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i * 7 + k.size);
    c.sendFrame(k.command, payload);
  }
  ASSERT_TRUE(pumpUntil(1 + std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& m = handler.messages[1 + i];
    EXPECT_EQ(m.command, cases[i].command);
    ASSERT_EQ(m.payload.size(), cases[i].size) << int(cases[i].command);
    for (size_t j = 0; j < m.payload.size(); ++j) {
      if (m.payload[j] != static_cast<uint8_t>(j * 7 + cases[i].size)) {
        ADD_FAILURE() << "command " << int(cases[i].command) << " differs at " << j;
        break;
      }
    }
  }
}

// A burst that arrives at once is read without a pause between its frames
// (a pause of 5 ms after each would take 5 s for these), in order and whole;
// the first and the last frame cross the 64 KiB reads of the link.
TEST_F(SessionTest, ABurstIsReadWithoutPausingBetweenBufferedFrames) {
  TestServer server;
  auto& c = connectKeyed(server, {.rawKey = {0x5A, 0x13, 0x77}});
  constexpr int kFrames = 1000;
  Bytes burst = c.encodeFrame(-32, Bytes(70000, 3));
  for (int i = 1; i < kFrames - 1; ++i) {
    // Commands 0..89: none is the flush marker, which the handler leaves out.
    const Bytes f = c.encodeFrame(static_cast<int8_t>(i % 90), PayloadWriter().i32(i).bytes());
    burst.insert(burst.end(), f.begin(), f.end());
  }
  const Bytes last = c.encodeFrame(-87, Bytes(70000, 4));
  burst.insert(burst.end(), last.begin(), last.end());
  const auto start = std::chrono::steady_clock::now();
  c.sendRaw(burst);
  ASSERT_TRUE(pumpUntil(kFrames));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);
  ASSERT_EQ(handler.messages.size(), static_cast<size_t>(kFrames));
  EXPECT_EQ(handler.messages.front().payload, Bytes(70000, 3));
  for (int i = 1; i < kFrames - 1; ++i) {
    const auto& m = handler.messages[static_cast<size_t>(i)];
    ASSERT_EQ(m.command, i % 90) << i;
    ASSERT_EQ(m.payload, PayloadWriter().i32(i).bytes()) << i;
  }
  EXPECT_EQ(handler.messages.back().command, -87);
  EXPECT_EQ(handler.messages.back().payload, Bytes(70000, 4));
}

// The key message and the keyed frames after it in one write: the bytes
// after the key go through it, although they were read with it.
TEST_F(SessionTest, FramesReadWithTheKeyMessageGoThroughTheKey) {
  TestServer server;
  Session_ME::gI().connect("127.0.0.1", server.port());
  auto& c = server.client(0);
  ASSERT_TRUE(c.waitForBytes(3));
  const KeySpec key{.rawKey = {0x21, 0x42, 0x84, 0x18}};
  Bytes wire = testsupport::serverFrame(-27, key.payload());
  size_t pos = 0;
  for (const Bytes& f : {Bytes{50, 0, 2, 7, 8}, Bytes{51, 0, 0}, Bytes{52, 0, 1, 9}}) {
    Bytes keyed = f;
    testsupport::applyKey(keyed, key.stream(), pos);
    wire.insert(wire.end(), keyed.begin(), keyed.end());
  }
  c.sendRaw(wire);
  ASSERT_TRUE(pumpUntil(3));
  EXPECT_EQ(handler.messages[0].command, 50);
  EXPECT_EQ(handler.messages[0].payload, (Bytes{7, 8}));
  EXPECT_EQ(handler.messages[1].command, 51);
  EXPECT_TRUE(handler.messages[1].payload.empty());
  EXPECT_EQ(handler.messages[2].command, 52);
  EXPECT_EQ(handler.messages[2].payload, Bytes{9});
}

TEST_F(SessionTest, EmptyPayloadsBothWays) {
  TestServer server;
  auto& c = connectKeyed(server);
  c.sendFrame(20, Bytes{});
  Session_ME::gI().sendMessage(Message(21));
  ASSERT_TRUE(pumpUntil(1));
  EXPECT_EQ(handler.messages[0].command, 20);
  EXPECT_TRUE(handler.messages[0].payload.empty());
  auto frame = c.waitForFrame(21);
  ASSERT_TRUE(frame.has_value());
  EXPECT_TRUE(frame->payload.empty());
  EXPECT_EQ(c.received().size(), 6u);  // key request + 3 keyed bytes
}

TEST_F(SessionTest, FramesSplitIntoSingleBytesAreReassembled) {
  TestServer server;
  auto& c = connectKeyed(server);
  Bytes payload(20);
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(200 + i);
  c.sendFrame(30, payload, {.segment = 1, .gap = 1ms});
  c.sendFrame(-32, Bytes{7, 7, 7}, {.segment = 1, .gap = 1ms});
  c.sendFrame(31, Bytes{1});
  ASSERT_TRUE(pumpUntil(3));
  EXPECT_EQ(handler.messages[0].payload, payload);
  EXPECT_EQ(handler.messages[1].command, -32);
  EXPECT_EQ(handler.messages[1].payload, (Bytes{7, 7, 7}));
  EXPECT_EQ(handler.messages[2].command, 31);
}

TEST_F(SessionTest, FrameCutShortByTheEndOfTheStreamIsDropped) {
  struct Case {
    const char* name;
    int8_t command;
    size_t size;
    size_t sent;
  };
  const Case cases[] = {
      {"payload cut", 40, 10, 3 + 4},
      {"length cut", -87, 10, 2},
      {"huge length announced", -87, 0xFFFFFF, 4 + 100},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    RecordingHandler fresh;
    Session_ME::gI().setHandler(&fresh);
    TestServer server;
    Session_ME::gI().connect("127.0.0.1", server.port());
    auto& c = server.client(0);
    ASSERT_TRUE(c.waitForBytes(3));
    c.sendKey({});
    c.sendFrame(41, Bytes{1, 2});
    if (k.size > 0xFFFF) {
      Bytes head = c.encodeFrame(k.command, Bytes(100));
      head[1] ^= 0x80 ^ 0xFF;  // announce 0xFFFFFF bytes instead of 100
      head[2] ^= 0x80 ^ 0xFF;
      head[3] ^= 0x80 ^ 0xFF;
      c.sendRaw(head);
    } else {
      c.sendFrame(k.command, Bytes(k.size, 9), {.truncateAt = k.sent});
    }
    c.close();
    // The receive thread queues what it read before it reports the drop: one
    // GUI pass after the report dispatches all of it.
    ASSERT_TRUE(fresh.waitForEvents(2));
    Session_ME::update();
    ASSERT_EQ(fresh.messages.size(), 1u);
    EXPECT_EQ(fresh.messages[0].command, 41);
    EXPECT_NE(fresh.events()[1].kind, Ev::ConnectOK);
    EXPECT_FALSE(Session_ME::gI().isConnected());
    Session_ME::gI().setHandler(&handler);
  }
}

TEST_F(SessionTest, EndOfStreamBeforeOrAfter501MsOfTheConnect) {
  struct Case {
    int64_t after;
    Ev expected;
  };
  for (const auto& k : {Case{300, Ev::ConnectionFail}, Case{500, Ev::ConnectionFail}, Case{501, Ev::Disconnected},
                        Case{2000, Ev::Disconnected}}) {
    SCOPED_TRACE(k.after);
    testsupport::FakeClock clock;
    RecordingHandler fresh;
    Session_ME::gI().setHandler(&fresh);
    TestServer server;
    Session_ME::gI().connect("127.0.0.1", server.port());
    auto& c = server.client(0);
    ASSERT_TRUE(c.waitForBytes(3));  // the connect time is taken before the key request
    ASSERT_TRUE(fresh.waitForEvents(1));
    clock.advance(k.after);
    c.close();
    ASSERT_TRUE(fresh.waitForEvents(2));
    EXPECT_EQ(fresh.events()[1], (Event{k.expected, true}));
    EXPECT_FALSE(Session_ME::gI().isConnected());
    {
      std::lock_guard lock(worldLock());
      EXPECT_EQ(ServerListScreen::testConnect, 0);
    }
    Session_ME::gI().setHandler(&handler);
  }
}

TEST_F(SessionTest, CloseReportsNothingAndEndsTheConnection) {
  TestServer server;
  auto& c = connectKeyed(server);
  Session_ME::gI().close();
  EXPECT_FALSE(Session_ME::gI().isConnected());
  EXPECT_TRUE(c.waitForPeerClose());
  c.sendFrame(50, Bytes{1});
  pumpFor(200ms);
  EXPECT_EQ(handler.events().size(), 1u);
  EXPECT_TRUE(handler.messages.empty());
}

TEST_F(SessionTest, RefusedConnectFailsAndCleansUp) {
  int port = 0;
  {
    TestServer gone;
    port = gone.port();
  }
  Session_ME::gI().connect("127.0.0.1", port);
  ASSERT_TRUE(handler.waitForEvents(1));
  EXPECT_EQ(handler.events()[0], (Event{Ev::ConnectionFail, true}));
  EXPECT_FALSE(Session_ME::gI().isConnected());
  // A bad port fails the same way, and the session can connect again.
  Session_ME::gI().connect("127.0.0.1", 70000);
  ASSERT_TRUE(handler.waitForEvents(2));
  EXPECT_EQ(handler.events()[1].kind, Ev::ConnectionFail);
  TestServer server;
  Session_ME::gI().connect("127.0.0.1", server.port());
  ASSERT_TRUE(handler.waitForEvents(3));
  EXPECT_EQ(handler.events()[2].kind, Ev::ConnectOK);
}

TEST_F(SessionTest, ConnectWhileConnectedOrConnectingDoesNothing) {
  TestServer first;
  TestServer second;
  Session_ME::gI().connect("127.0.0.1", first.port());
  Session_ME::gI().connect("127.0.0.1", second.port());  // still connecting
  auto& c = connectKeyed(first);
  Session_ME::gI().connect("127.0.0.1", second.port());  // connected
  ASSERT_TRUE(testsupport::flush(c)) << "the session still talks to the first server";
  EXPECT_EQ(first.clientCount(), 1u);
  EXPECT_EQ(second.clientCount(), 0u);
}

TEST_F(SessionTest, ThreadsOfAClosedConnectionNeverActOnTheNextOne) {
  TestServer oldServer;
  auto& oldClient = connectKeyed(oldServer);
  Session_ME::gI().close();
  TestServer newServer;
  Session_ME::gI().connect("127.0.0.1", newServer.port());
  auto& c = newServer.client(0);
  ASSERT_TRUE(c.waitForBytes(3));
  oldClient.sendFrame(60, Bytes{1});
  oldClient.close();
  c.sendKey({.rawKey = {0x77}});
  Session_ME::gI().sendMessage(outgoing(61, {2}));
  c.sendFrame(62, Bytes{3});
  ASSERT_TRUE(pumpUntil(1));
  pumpFor(150ms);
  ASSERT_EQ(handler.messages.size(), 1u);
  EXPECT_EQ(handler.messages[0].command, 62);
  EXPECT_EQ(handler.events(), (std::vector<Event>{{Ev::ConnectOK, true}, {Ev::ConnectOK, true}}));
  auto frame = c.waitForFrame(61);
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->payload, Bytes{2});
  EXPECT_TRUE(Session_ME::gI().isConnected());
}

TEST_F(SessionTest, KeyArrivingBeforeTheKeyRequestIsReadStillComesSecond) {
  TestServer server;
  Session_ME::gI().sendMessage(outgoing(70, {1, 2, 3}));
  Session_ME::gI().connect("127.0.0.1", server.port());
  auto& c = server.client(0);
  c.sendKey({.rawKey = {0x10, 0x20}});  // at once, without waiting for the request
  ASSERT_TRUE(c.waitForFrames(2));
  const Bytes raw = c.received();
  EXPECT_EQ(Bytes(raw.begin(), raw.begin() + 3), (Bytes{0xE5, 0x00, 0x00}));
  EXPECT_EQ(c.frames()[1].command, 70);
  EXPECT_EQ(c.frames()[1].payload, (Bytes{1, 2, 3}));
}

TEST_F(SessionTest, MalformedKeyMessagesLeaveTheConnectionUnkeyed) {
  struct Case {
    const char* name;
    Bytes payload;
  };
  const Case cases[] = {
      {"length 0", PayloadWriter().i8(0).utf("").i32(0).i8(0).bytes()},
      {"negative length", PayloadWriter().i8(-1).raw(Bytes(200, 1)).utf("").i32(0).i8(0).bytes()},
      {"key cut short", PayloadWriter().i8(5).raw(Bytes{1, 2}).bytes()},
      {"no address", PayloadWriter().i8(2).raw(Bytes{1, 2}).bytes()},
      {"port cut short", PayloadWriter().i8(1).raw(Bytes{1}).utf("h").i16(0).bytes()},
      {"no second-connection flag", PayloadWriter().i8(1).raw(Bytes{1}).utf("h").i32(1).bytes()},
      {"empty", Bytes{}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    testsupport::LogCapture log;
    Session_ME::gI().close();
    Session_ME::gI().clearSendingMessage();
    TestServer server;
    Session_ME::gI().sendMessage(outgoing(80, {1}));
    Session_ME::gI().connect("127.0.0.1", server.port());
    auto& c = server.client(0);
    ASSERT_TRUE(c.waitForBytes(3));
    Bytes frame = {0xE5, static_cast<uint8_t>(k.payload.size() >> 8), static_cast<uint8_t>(k.payload.size())};
    frame.insert(frame.end(), k.payload.begin(), k.payload.end());
    c.sendRaw(frame);
    EXPECT_TRUE(eventually([&] { return log.contains("malformed key message"); }, 2s)) << log.all();
    // A marker in the clear is still read: the connection is not keyed, so
    // the queued request is held.
    EXPECT_TRUE(testsupport::flushIncoming(c));
    EXPECT_EQ(c.received().size(), 3u);  // nothing was sent after the key request
    std::lock_guard lock(worldLock());
    EXPECT_EQ(GameMidlet::IP2, "unset");
    EXPECT_EQ(GameMidlet::PORT2, -1);
  }
}

TEST_F(SessionTest, AKeyOnAKeyedConnectionIsIgnored) {
  TestServer server;
  auto& c = connectKeyed(server, {.rawKey = {0x21, 0x43}});
  const Bytes secondKey = KeySpec{.rawKey = {0x99, 0x88, 0x77}, .ip2 = "other", .port2 = 9}.payload();
  c.sendFrame(-27, secondKey);  // through the first key, as the client reads it
  c.sendFrame(90, Bytes{5, 6, 7});
  Session_ME::gI().sendMessage(outgoing(91, {8}));
  ASSERT_TRUE(pumpUntil(1));
  EXPECT_EQ(handler.messages[0].command, 90);
  EXPECT_EQ(handler.messages[0].payload, (Bytes{5, 6, 7}));
  auto frame = c.waitForFrame(91);
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->payload, Bytes{8});
  std::lock_guard lock(worldLock());
  EXPECT_EQ(GameMidlet::IP2, "");
}

TEST_F(SessionTest, NoSecondConnectionUnlessTheKeyAsksForIt) {
  TestServer main;
  TestServer second;
  auto& c = connectKeyed(main, {.rawKey = {1, 2, 3}, .ip2 = "", .port2 = 0, .isConnect2 = 0});
  ASSERT_TRUE(testsupport::flush(c)) << "the key message has been dealt with";
  EXPECT_EQ(second.clientCount(), 0u);
  EXPECT_FALSE(Session_ME2::gI().isConnected());
  std::lock_guard lock(worldLock());
  EXPECT_EQ(GameMidlet::IP2, "");
  EXPECT_EQ(GameMidlet::PORT2, 0);
  EXPECT_FALSE(GameMidlet::isConnect2);
}

TEST_F(SessionTest, SecondConnectionWithItsOwnHandshake) {
  TestServer main;
  TestServer second;
  auto& m = connectKeyed(main, {.rawKey = {1, 2, 3}, .ip2 = "127.0.0.1", .port2 = second.port(), .isConnect2 = 1});
  auto& c2 = second.client(0);
  ASSERT_TRUE(c2.waitForBytes(3));
  EXPECT_EQ(c2.received(), (Bytes{0xE5, 0x00, 0x00}));
  ASSERT_TRUE(handler.waitForEvents(2));
  EXPECT_EQ(handler.events()[1], (Event{Ev::ConnectOK, false}));
  {
    std::lock_guard lock(worldLock());
    EXPECT_EQ(GameMidlet::IP2, "127.0.0.1");
    EXPECT_EQ(GameMidlet::PORT2, second.port());
    EXPECT_TRUE(GameMidlet::isConnect2);
  }
  // The second session's key message names a further server: it is stored
  // but never followed.
  TestServer third;
  c2.sendKey({.rawKey = {9, 8}, .ip2 = "127.0.0.1", .port2 = third.port(), .isConnect2 = 1});
  Session_ME2::gI().sendMessage(outgoing(-74, {4, 4}));
  Session_ME::gI().sendMessage(outgoing(-75, {5}));
  c2.sendFrame(-74, Bytes(70000, 3));
  m.sendFrame(12, Bytes{6});
  ASSERT_TRUE(pumpUntil(2));
  auto byCommand = [&](int8_t cmd) {
    return std::find_if(handler.messages.begin(), handler.messages.end(), [&](auto& r) { return r.command == cmd; });
  };
  ASSERT_NE(byCommand(-74), handler.messages.end());
  EXPECT_EQ(byCommand(-74)->payload.size(), 70000u);
  ASSERT_NE(byCommand(12), handler.messages.end());
  EXPECT_EQ(c2.waitForFrame(-74)->payload, (Bytes{4, 4}));
  EXPECT_EQ(m.waitForFrame(-75)->payload, Bytes{5});
  ASSERT_TRUE(testsupport::flush(c2, Session_ME2::gI())) << "the second key message has been dealt with";
  EXPECT_EQ(third.clientCount(), 0u);
  EXPECT_EQ(second.clientCount(), 1u);

  // The second session drops: its events say so.
  c2.close();
  ASSERT_TRUE(handler.waitForEvents(3));
  EXPECT_FALSE(handler.events()[2].isMain);
  EXPECT_TRUE(Session_ME::gI().isConnected());
}

TEST_F(SessionTest, BadSecondAddressSkipsTheSecondConnection) {
  struct Case {
    std::string host;
    int port;
  };
  TestServer second;
  for (const auto& k : {Case{"bad host!", second.port()}, Case{"-lead.example", second.port()},
                        Case{"127.0.0.1", 0}, Case{"127.0.0.1", 70000}, Case{"", second.port()}}) {
    SCOPED_TRACE(k.host + ":" + std::to_string(k.port));
    testsupport::LogCapture log;
    Session_ME::gI().close();
    RecordingHandler fresh;
    Session_ME::gI().setHandler(&fresh);
    TestServer main;
    Session_ME::gI().connect("127.0.0.1", main.port());
    auto& c = main.client(0);
    ASSERT_TRUE(c.waitForBytes(3));
    c.sendKey({.rawKey = {4}, .ip2 = k.host, .port2 = k.port, .isConnect2 = 1});
    EXPECT_TRUE(eventually([&] { return log.contains("second server address rejected"); }, 2s));
    // The connect thread reports to `fresh`, which ends with this round.
    EXPECT_TRUE(fresh.waitForEvents(1));
    EXPECT_TRUE(testsupport::flush(c)) << "the key message has been dealt with";
    Session_ME::gI().setHandler(&handler);
  }
  EXPECT_EQ(second.clientCount(), 0u);
  EXPECT_FALSE(Session_ME2::gI().isConnected());
}

TEST_F(SessionTest, PausedDispatchKeepsMessagesInOrder) {
  TestServer server;
  auto& c = connectKeyed(server);
  Controller::isStopReadMessage = true;
  for (int i = 0; i < 4; ++i) c.sendFrame(static_cast<int8_t>(100 + i), Bytes{static_cast<uint8_t>(i)});
  pumpFor(300ms);
  EXPECT_TRUE(handler.messages.empty());

  // A message that raises the flag is still taken; the next one waits.
  Controller::isStopReadMessage = false;
  handler.hook = [](Message& m) {
    if (m.command == 101) Controller::isStopReadMessage = true;
  };
  Session_ME::update();
  ASSERT_EQ(handler.messages.size(), 2u);
  EXPECT_EQ(handler.messages[1].command, 101);
  Controller::isStopReadMessage = false;
  Session_ME::update();
  ASSERT_EQ(handler.messages.size(), 4u);
  EXPECT_EQ(handler.messages[2].command, 102);
  EXPECT_EQ(handler.messages[3].command, 103);
}

// While dispatch is paused the queue fills to one of its bounds (10,000
// messages or 64 MB of payload); then the receive thread waits, reading
// nothing, so the kernel's buffers fill and the server's writes wait in turn.
// Resumed, every message is dispatched whole and in order.
TEST_F(SessionTest, AFullReceiveQueueStopsTheReadingAndLosesNothing) {
  struct Case {
    const char* name;
    int frames;
    size_t payload;  // bytes of each frame's filler
    size_t queued;   // messages in the queue while the receive thread waits
  };
  const Case cases[] = {
      {"more messages than the queue holds", 25000, 0, 10000},
      {"more bytes than the queue holds", 7, size_t{13} << 20, 4},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    testsupport::LogCapture log;
    RecordingHandler fresh;
    Session_ME::gI().setHandler(&fresh);
    TestServer server;
    Session_ME::gI().connect("127.0.0.1", server.port());
    auto& c = server.client(0);
    ASSERT_TRUE(c.waitForBytes(3));
    c.sendKey({.rawKey = {0x11, 0x22, 0x33}});
    ASSERT_TRUE(fresh.waitForEvents(1));
    Controller::isStopReadMessage = true;
    constexpr int8_t kLong = 66;  // a command with a three-byte length
    const auto payloadOf = [&](int i) { return PayloadWriter().i32(i).raw(Bytes(k.payload, 7)).bytes(); };
    // Short and long lengths by turns; a payload over 64 KiB needs the long one.
    const auto commandOf = [&](int i) -> int8_t { return i % 2 || k.payload > 0xFFFF ? kLong : 12; };
    std::atomic<bool> allSent{false};
    std::thread writer([&] {
      for (int i = 0; i < k.frames; ++i) c.sendFrame(commandOf(i), payloadOf(i));
      allSent = true;
    });
    // Bounds for a sanitizer's build, where 90 MB through the key stream take a while.
    const bool waited = eventually([] { return Session_ME::isReceiveWaiting(); }, 90s);
    EXPECT_TRUE(waited);
    EXPECT_EQ(Session_ME::queuedMessages(), k.queued);
    if (k.payload > 0) {
      EXPECT_FALSE(allSent) << "the server's writes wait for the client to read";
    }
    Controller::isStopReadMessage = false;
    ASSERT_TRUE(eventually(
        [&] {
          Session_ME::update();
          return fresh.messages.size() >= static_cast<size_t>(k.frames);
        },
        90s));
    writer.join();
    ASSERT_EQ(fresh.messages.size(), static_cast<size_t>(k.frames));
    for (int i = 0; i < k.frames; ++i) {
      const auto& m = fresh.messages[static_cast<size_t>(i)];
      ASSERT_EQ(m.command, commandOf(i)) << i;
      ASSERT_EQ(m.payload, payloadOf(i)) << i;
    }
    EXPECT_EQ(fresh.events().size(), 1u) << "no event but the connect";
    EXPECT_FALSE(log.contains("dropp")) << log.all();
    fresh.messages.clear();
    Session_ME::gI().close();
    Session_ME::gI().setHandler(&handler);
  }
}

// A receive thread waiting for room never holds up the session's end: closed
// (as the quit and every reset close it), it ends without queueing more; a
// server that closes meanwhile is reported after the messages read before.
TEST_F(SessionTest, AReceiveThreadWaitingForRoomEndsWithItsConnection) {
  constexpr int kBurst = 10010;
  const auto fill = [&](TestServer& server) -> TestServer::Client& {
    Session_ME::gI().connect("127.0.0.1", server.port());
    auto& c = server.client(0);
    EXPECT_TRUE(c.waitForBytes(3));
    c.sendKey({});
    Controller::isStopReadMessage = true;
    Bytes burst;
    for (int i = 0; i < kBurst; ++i) {
      const Bytes f = c.encodeFrame(12, PayloadWriter().i32(i).bytes());
      burst.insert(burst.end(), f.begin(), f.end());
    }
    c.sendRaw(burst);
    EXPECT_TRUE(eventually([] { return Session_ME::isReceiveWaiting(); }, 10s));
    return c;
  };

  {
    SCOPED_TRACE("closed by the client");
    TestServer server;
    auto& c = fill(server);
    Session_ME::gI().close();
    EXPECT_FALSE(Session_ME::gI().isConnected());
    EXPECT_TRUE(eventually([] { return !Session_ME::isReceiveWaiting(); }, 5s)) << "the waiting thread woke";
    EXPECT_TRUE(c.waitForPeerClose());
    EXPECT_EQ(Session_ME::queuedMessages(), 10000u) << "nothing queued after the close";
    // What was queued before the close is still dispatched; nothing of the
    // closed connection follows, and a new connection reads as usual.
    Controller::isStopReadMessage = false;
    Session_ME::update();
    EXPECT_EQ(handler.messages.size(), 10000u);
    TestServer next;
    auto& n = connectKeyed(next);
    n.sendFrame(13, Bytes{1});
    ASSERT_TRUE(pumpUntil(10001));
    EXPECT_EQ(handler.messages.back().command, 13);
    EXPECT_EQ(handler.messages.size(), 10001u);
    Session_ME::gI().close();
  }
  handler.messages.clear();
  {
    SCOPED_TRACE("closed by the server");
    testsupport::FakeClock clock;  // the drop comes well after the connect
    RecordingHandler fresh;
    Session_ME::gI().setHandler(&fresh);
    TestServer server;
    auto& c = fill(server);
    clock.advance(2000);
    c.close();
    EXPECT_TRUE(Session_ME::gI().isConnected()) << "the end of the stream is not read yet";
    Controller::isStopReadMessage = false;
    ASSERT_TRUE(fresh.waitForEvents(1));
    ASSERT_TRUE(eventually(
        [&] {
          Session_ME::update();
          return fresh.events().size() >= 2;
        },
        10s));
    Session_ME::update();
    ASSERT_EQ(fresh.messages.size(), static_cast<size_t>(kBurst));
    EXPECT_EQ(fresh.messages.back().payload, PayloadWriter().i32(kBurst - 1).bytes());
    EXPECT_EQ(fresh.events()[1].kind, Ev::Disconnected);
    Session_ME::gI().setHandler(&handler);
  }
}

// The server's key must arrive within 15 s of the connect (the test's
// clock): a silent server and one that sends the key a byte every 2 s are
// given up at 15 s as failed connections; a key sent whole a byte a second
// keys the connection for good.
TEST_F(SessionTest, AKeyNotWholeWithinFifteenSecondsGivesTheConnectionUp) {
  struct Case {
    const char* name;
    int64_t byteGapMs;  // 0: nothing is sent
    bool keyed;
  };
  const Case cases[] = {
      {"silent", 0, false},
      {"a byte every 2 s", 2000, false},
      {"a byte every second", 1000, true},
  };
  const KeySpec key{.rawKey = {0x01, 0x02}, .ip2 = "", .port2 = 0, .isConnect2 = 0};
  Bytes keyMessage = testsupport::serverFrame(-27, key.payload());
  ASSERT_GT(keyMessage.size(), 7u) << "a byte every 2 s does not finish in 15 s";
  ASSERT_LT(keyMessage.size(), 15u) << "a byte a second finishes in 15 s";
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    testsupport::LogCapture log;
    testsupport::FakeClock clock;
    RecordingHandler fresh;
    Session_ME::gI().setHandler(&fresh);
    Session_ME::gI().clearSendingMessage();
    Session_ME::gI().sendMessage(outgoing(5, {1}));
    TestServer server;
    Session_ME::gI().connect("127.0.0.1", server.port());
    auto& c = server.client(0);
    ASSERT_TRUE(c.waitForBytes(3));
    ASSERT_TRUE(fresh.waitForEvents(1));
    // The main thread's passes on the test's clock, up to 15 s after the connect.
    int64_t elapsed = 0;
    size_t sent = 0;
    const auto advance = [&](int64_t ms) {
      clock.advance(ms);
      elapsed += ms;
      Session_ME::update();
    };
    while (elapsed + std::max<int64_t>(k.byteGapMs, 1000) < Session_ME::kKeyTimeoutMs) {
      if (k.byteGapMs > 0 && sent < keyMessage.size()) c.sendRaw(std::span(keyMessage).subspan(sent++, 1));
      advance(std::max<int64_t>(k.byteGapMs, 1000));
      EXPECT_EQ(fresh.events().size(), 1u) << "given up " << elapsed << " ms after the connect";
    }
    if (k.keyed) {
      // The server's reader does not know a key sent raw: the request's 4 bytes.
      ASSERT_TRUE(c.waitForBytes(3 + 4)) << "keyed: the queued request went out";
    }
    advance(Session_ME::kKeyTimeoutMs - elapsed - 1);
    EXPECT_EQ(fresh.events().size(), 1u);
    advance(1);
    if (k.keyed) {
      advance(60000);
      EXPECT_EQ(fresh.events().size(), 1u);
      EXPECT_TRUE(Session_ME::gI().isConnected());
    } else {
      ASSERT_EQ(fresh.events().size(), 2u);
      EXPECT_EQ(fresh.events()[1], (Event{Ev::ConnectionFail, true}));
      EXPECT_FALSE(Session_ME::gI().isConnected());
      EXPECT_TRUE(c.waitForPeerClose());
      EXPECT_TRUE(log.contains("no key from the server within 15 s")) << log.all();
      EXPECT_EQ(c.received().size(), 3u) << "nothing but the key request went out";
    }
    Session_ME::gI().close();
    Session_ME::gI().setHandler(&handler);
  }
}

TEST_F(SessionTest, OversizedRequestIsDroppedAndTheNextOneGoesOut) {
  testsupport::LogCapture log;
  TestServer server;
  auto& c = connectKeyed(server);
  Session_ME::gI().sendMessage(outgoing(110, Bytes(70000, 1)));
  Session_ME::gI().sendMessage(outgoing(111, {2}));
  auto frame = c.waitForFrame(111);
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(c.frames().size(), 2u);
  EXPECT_TRUE(log.contains("too long to send"));
}

}  // namespace
