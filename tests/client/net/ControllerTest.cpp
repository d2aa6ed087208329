/*
 * Sends frames from a scripted server to the client's sessions and checks how they are routed,
 * what the handlers do and how failures stay contained. Several tests swap small recording
 * handlers into the route tables; these append to the shared list seen, which SetUp empties.
 * Handlers run while the test thread pumps the session updates, so a test sends first, then pumps
 * or flushes, and compares last. Other tests cover connection events, ping timing and stored
 * records. The last ones need no connection and compare the route lists with a written table of
 * the protocol.
 */
#include "client/net/Controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/net/Controller2.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/ui/Dialog.h"
#include "client/world/GameScr.h"
#include "client/world/SoundMn.h"
#include "tests/client/support/Flush.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestServer.h"

namespace {

using namespace CLIENT_NS;
using namespace std::chrono_literals;
using testsupport::Bytes;
using testsupport::eventually;
using testsupport::TestServer;
using Table = MessageRoute::Table;
using P = testsupport::PayloadWriter;

// What the test handlers saw, in order.
std::vector<std::string> seen;

// Reading moves the message's position, so handlers that run one after another on the same message
// each record the next byte. The tag tells which handler it was: byte 7 under "1st:" becomes
// "1st:7".
void seeByte(const char* tag, Message& m) { seen.push_back(tag + std::to_string(m.reader().readSByte())); }
void recordC2(Message& m) { seeByte("C2:", m); }
void recordFirst(Message& m) { seeByte("1st:", m); }
void recordSecond(Message& m) { seeByte("2nd:", m); }
void recordSub(Message& m) { seeByte("sub:", m); }
// With a one-byte payload the first read is recorded and the int read then fails, so seen proves
// that the handler ran before its error.
void byteThenInt(Message& m) {
  seeByte("1st:", m);
  m.reader().readInt();
}
// Takes in the whole text before it fails for lack of an int, so the error arises when the text
// has already been read and could slip into the log line.
void textThenInt(Message& m) {
  m.reader().readUTF();
  m.reader().readInt();
}
void readInt(Message& m) { m.reader().readInt(); }
// Raises the stop flag from inside a handler, while a pass over the queue is under way, and leaves
// it to the test to lower it.
void pauseReading(Message& m) {
  seeByte("pause:", m);
  Controller::isStopReadMessage = true;
}

// Puts a test handler on one route for the test's lifetime.
class RouteSwap {
 public:
  // replaceRoute hands back the handler it displaced, and old_ keeps it for the destructor.
  RouteSwap(Table table, int8_t command, MessageRoute::Handler h)
      : table_(table), command_(command), old_(Controller::replaceRoute(table, command, h)) {}
  // The tables outlive a test, so the old handler goes back even when a failed ASSERT leaves the
  // test body early.
  ~RouteSwap() { Controller::replaceRoute(table_, command_, old_); }
  // A copy would restore the old handler when it died, while the first object still counts on the
  // test handler being in place.
  RouteSwap(const RouteSwap&) = delete;
  RouteSwap& operator=(const RouteSwap&) = delete;

 private:
  Table table_;
  int8_t command_;
  MessageRoute::Handler old_;
};

// Stays outside kProtocol, so a swapped-in handler meets no real one for the same command in
// another table.
constexpr int8_t kFree = 99;    // a command no table handles
constexpr int8_t kFree2 = 104;  // another one (the flush marker is a third)

// The main session, keyed, on a scripted server; the test thread plays the
// main thread and pumps the GUI pass.
class ControllerTest : public ::testing::Test {
 protected:
  // The sessions and the controller's flags are shared by the whole process, so whatever an
  // earlier test left is cleared before connecting. A failed ASSERT here keeps the test body from
  // running.
  void SetUp() override {
    Session_ME::gI().close();
    Session_ME2::gI().close();
    Session_ME::gI().clearSendingMessage();
    Session_ME2::gI().clearSendingMessage();
    Session_ME::gI().setHandler(Controller::gI());
    Session_ME2::gI().setHandler(Controller::gI());
    Controller::isStopReadMessage = false;
    Controller::clearConnectionEvents();
    seen.clear();
    Session_ME::gI().connect("127.0.0.1", server.port());
    client = &server.client(0);
    // The key is sent once the client's first three bytes have arrived, so the answer does not run
    // ahead of the request.
    ASSERT_TRUE(client->waitForBytes(3));
    client->sendKey({.rawKey = {0x21, 0x43, 0x65}});
    // Waits for the connect event and then drops it, so tests that count pending events start from
    // zero.
    ASSERT_TRUE(eventually([] { return Controller::pendingConnectionEvents() == 1; }));
    Controller::clearConnectionEvents();
  }
  // Runs before the fixture's members are destroyed, so the sessions close while the server still
  // exists. Events are cleared after the closing, which takes along any that closing raises.
  void TearDown() override {
    Session_ME::gI().close();
    Session_ME2::gI().close();
    Session_ME::gI().clearSendingMessage();
    Session_ME2::gI().clearSendingMessage();
    Controller::clearConnectionEvents();
    Controller::isStopReadMessage = false;
  }

  void send(int8_t command, const Bytes& payload = {}) { client->sendFrame(command, payload); }
  // Plays GUI passes until cond holds.
  bool pumpUntil(const std::function<bool()>& cond, std::chrono::milliseconds timeout = 5s) {
    // Each try updates both sessions before it asks cond, so cond sees what that same pass
    // handled. Since the handlers run on this thread, they have finished by then and seen needs no
    // lock.
    return eventually(
        [&] {
          Session_ME::update();
          Session_ME2::update();
          return cond();
        },
        timeout);
  }
  // The condition is never met, so passes go on for the whole span; the false result is expected
  // and dropped.
  void pumpFor(std::chrono::milliseconds span) {
    pumpUntil([] { return false; }, span);
  }
  bool flush() { return testsupport::flush(*client); }

  TestServer server;
  // Points into server and is valid only as long as it; SetUp fills it in.
  TestServer::Client* client = nullptr;
};

// One message runs through three tables with a shared read position: C2 takes 1, First takes 2 and
// Second takes 3. The bytes therefore prove both the order and that the payload is not rewound.
TEST_F(ControllerTest, PassesControllerTwoThenTheFirstThenTheSecondTable) {
  RouteSwap c2(Table::C2, kFree, &recordC2);
  RouteSwap first(Table::First, kFree, &recordFirst);
  RouteSwap second(Table::Second, kFree, &recordSecond);
  send(kFree, {1, 2, 3});
  ASSERT_TRUE(pumpUntil([] { return seen.size() == 3; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"C2:1", "1st:2", "2nd:3"}));
}

TEST_F(ControllerTest, AnErrorEndsItsMessageOnlyAndNeverLogsThePayload) {
  testsupport::LogCapture log;
  // Asks for four bytes where one was sent. The later "1st:7" shows that this failed read leaves
  // the byte for the first table.
  RouteSwap c2(Table::C2, kFree, &readInt);
  RouteSwap first(Table::First, kFree, &byteThenInt);
  RouteSwap second(Table::Second, kFree, &recordSecond);
  RouteSwap secret(Table::First, kFree2, &textThenInt);
  send(kFree, {7});
  send(kFree2, P().utf("CARD-CODE-1234").bytes());
  ASSERT_TRUE(flush());
  // Controller2's error is its own; the tables still run, the first one
  // fails and the second is not reached.
  EXPECT_EQ(seen, (std::vector<std::string>{"1st:7"}));
  EXPECT_TRUE(log.contains("=====> Controller2 ")) << log.all();
  EXPECT_TRUE(log.contains("(command 99)")) << log.all();
  EXPECT_TRUE(log.contains("Controller = ")) << log.all();
  EXPECT_TRUE(log.contains("(command 104)")) << log.all();
  // Looks for a part of the text, so a shortened copy of the payload in the log would fail the
  // test as well.
  EXPECT_FALSE(log.contains("CARD-CODE")) << log.all();
}

TEST_F(ControllerTest, PausedReadingHoldsTheRestOfTheQueue) {
  RouteSwap pause(Table::First, kFree, &pauseReading);
  RouteSwap other(Table::First, kFree2, &recordFirst);
  send(kFree, {1});
  send(kFree2, {2});
  send(kFree2, {3});
  ASSERT_TRUE(pumpUntil([] { return !seen.empty(); }));
  // Gives the two held messages time to arrive and be wrongly handled; checking at once could pass
  // just because they were still on their way.
  pumpFor(150ms);
  EXPECT_EQ(seen, (std::vector<std::string>{"pause:1"}));
  Controller::isStopReadMessage = false;
  // Lowering the flag is enough to resume: the held messages come out in the order they were sent,
  // and none is lost.
  ASSERT_TRUE(pumpUntil([] { return seen.size() == 3; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"pause:1", "1st:2", "1st:3"}));
}

TEST_F(ControllerTest, EventsOfBothSessionsInOneTickAreAllSeenInOrder) {
  TestServer second;
  Session_ME2::gI().connect("127.0.0.1", second.port());
  // Waiting for this event before dropping the main connection fixes the order of the two, since
  // they come from different sessions.
  ASSERT_TRUE(eventually([] { return Controller::pendingConnectionEvents() == 1; }));
  client->close();  // the main connection drops
  ASSERT_TRUE(eventually([] { return Controller::pendingConnectionEvents() == 2; }));

  // One tick of the canvas: one event at a time, each with its own session.
  ASSERT_TRUE(Controller::takeConnectionEvent());
  // The oldest event comes first: the second session's connect, hence isMain is false.
  EXPECT_TRUE(Controller::isConnectOK);
  EXPECT_FALSE(Controller::isMain);
  EXPECT_FALSE(Controller::takeConnectionEvent());  // the flag is not handled yet
  // The test plays the canvas, which must lower a flag before the next event can be taken.
  Controller::isConnectOK = false;
  ASSERT_TRUE(Controller::takeConnectionEvent());
  // Either flag is accepted for the drop; what matters is that it belongs to the main session and
  // that no connect flag returns with it.
  EXPECT_TRUE(Controller::isConnectionFail || Controller::isDisconnected);
  EXPECT_FALSE(Controller::isConnectOK);
  EXPECT_TRUE(Controller::isMain);
  Controller::isConnectionFail = false;
  Controller::isDisconnected = false;
  // With the flags lowered, false now means that the queue is empty.
  EXPECT_FALSE(Controller::takeConnectionEvent());

  // An event raised without a session keeps the last isMain.
  mSystem::onDisconnected();
  ASSERT_TRUE(Controller::takeConnectionEvent());
  EXPECT_TRUE(Controller::isDisconnected);
  EXPECT_TRUE(Controller::isMain);
}

// Each ping stores the clock's time and logs the distance from the one before. With the first at
// time t and the second at t + 250, logMap becomes 250.
TEST_F(ControllerTest, PingsAreAnsweredAtOnceAndTimed) {
  testsupport::FakeClock clock;
  send(Cmd::CHECK_MAP);
  // The first ping must be handled before the clock moves; otherwise both could be stamped with
  // the later time and the difference would be 0.
  ASSERT_TRUE(pumpUntil([&] { return client->count(Cmd::CHECK_MAP) == 1; }));
  EXPECT_EQ(Service::curCheckMap, clock.utcMillis());
  clock.advance(250);
  send(Cmd::CHECK_MAP);
  ASSERT_TRUE(pumpUntil([&] { return client->count(Cmd::CHECK_MAP) == 2; }));
  EXPECT_EQ(Service::logMap, 250);

  send(Cmd::CHECK_CONTROLLER);
  ASSERT_TRUE(pumpUntil([&] { return client->count(Cmd::CHECK_CONTROLLER) == 1; }));
  clock.advance(40);
  send(Cmd::CHECK_CONTROLLER);
  ASSERT_TRUE(pumpUntil([&] { return client->count(Cmd::CHECK_CONTROLLER) == 2; }));
  EXPECT_EQ(Service::logController, 40);
  EXPECT_EQ(Service::curCheckController, clock.utcMillis());
}

TEST_F(ControllerTest, FlagsAndTextsSetByTheirMessages) {
  testsupport::LogCapture log;
  mSystem::isTest = true;
  // Puts a dialog in place, as the check for nullptr below would otherwise prove nothing.
  GameCanvas::currentDialog = std::make_shared<Dialog>();
  send(Cmd::INAPP, P().utf("x").i8(3).i8(9).bytes());
  send(Cmd::SHOW_ADS, P().utf("pub-1").utf("unit-2").bytes());
  send(Cmd::OPEN3HOUR, {1});
  send(Cmd::AUTOPLAY, {1});
  send(Cmd::DEL_ACC, {1});
  send(Cmd::SERVERSCREEN);
  send(Cmd::ME_DIE_EXP_DOWN, P().utf("x").i8(1).i32(0).bytes());  // the first table reads a named image
  ASSERT_TRUE(flush());
  mSystem::isTest = false;
  EXPECT_EQ(mSystem::curINAPP, 3);
  EXPECT_EQ(mSystem::maxINAPP, 9);
  EXPECT_EQ(mSystem::publicID, "pub-1");
  EXPECT_EQ(mSystem::strAdmob, "unit-2");
  EXPECT_TRUE(GameCanvas::open3Hour);
  EXPECT_TRUE(GameScr::canAutoPlay);
  EXPECT_TRUE(SoundMn::IsDelAcc);
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);
  EXPECT_TRUE(log.contains("ME DIE XP DOWN NOT IMPLEMENT YET")) << log.all();

  seen.clear();
  send(Cmd::OPEN3HOUR, {0});
  // Uses 2 rather than 0: autoplay must go off for it, so a handler that took any nonzero byte as
  // on would fail.
  send(Cmd::AUTOPLAY, {2});
  send(Cmd::DEL_ACC, {0});
  ASSERT_TRUE(flush());
  EXPECT_FALSE(GameCanvas::open3Hour);
  EXPECT_FALSE(GameScr::canAutoPlay);
  EXPECT_FALSE(SoundMn::IsDelAcc);
  // These statics outlive the test, so later tests find 0 and 5 here instead of 3 and 9.
  mSystem::curINAPP = 0;
  mSystem::maxINAPP = 5;
}

TEST_F(ControllerTest, ServerRecordsAreStoredAndReturned) {
  testsupport::LogCapture log;
  // Stored records can outlast a test; a leftover "43", for instance, would turn the expected "not
  // found" answer into a real one.
  for (const char* key : {"42", "43", "44", "45"}) Rms::DeleteStorage(key);
  // Action 0 stores: key 42, length 3, then the bytes 1, 2, 3. Action 1 asks for a record back.
  send(Cmd::SERVER_DATA, P().i8(0).i32(42).i16(3).i8(1).i8(2).i8(3).bytes());
  send(Cmd::SERVER_DATA, P().i8(1).i32(42).bytes());
  send(Cmd::SERVER_DATA, P().i8(1).i32(43).bytes());
  // Two bad lengths follow, -1 and then 10 with just two bytes behind it. Neither may leave a
  // record, not even a partial one.
  send(Cmd::SERVER_DATA, P().i8(0).i32(44).i16(-1).bytes());
  send(Cmd::SERVER_DATA, P().i8(0).i32(45).i16(10).i8(1).i8(2).bytes());
  // Action 2 is neither store nor fetch and must bring no answer, so the count stays at the two
  // fetches.
  send(Cmd::SERVER_DATA, P().i8(2).i32(46).bytes());
  ASSERT_TRUE(flush());
  // An ASSERT, because answers[0] and answers[1] are indexed below.
  ASSERT_EQ(client->count(Cmd::SERVER_DATA), 2u);
  std::vector<Bytes> answers;
  for (const auto& f : client->frames()) {
    if (f.command == Cmd::SERVER_DATA) answers.push_back(f.payload);
  }
  EXPECT_EQ(answers[0], P().i8(1).i32(42).i16(3).i8(1).i8(2).i8(3).bytes());
  // A missing record is answered with -1 in place of the key, and no length or bytes follow.
  EXPECT_EQ(answers[1], P().i8(1).i32(-1).bytes());
  EXPECT_EQ(Rms::loadRMS("42"), (std::vector<int8_t>{1, 2, 3}));
  EXPECT_FALSE(Rms::loadRMS("44"));
  EXPECT_FALSE(Rms::loadRMS("45"));
  EXPECT_TRUE(log.contains("server record length out of range")) << log.all();
  Rms::DeleteStorage("42");
}

// The envelope's first byte picks the sub-command and is used up, so the handler reads the second
// one: {99, 1} gives "sub:1". The numbers differ to show which envelope each entry came from.
TEST_F(ControllerTest, EnvelopesPassTheRestOfThePayloadToTheirSubCommand) {
  RouteSwap notLogin(Table::NotLogin, kFree, &recordSub);
  RouteSwap notMap(Table::NotMap, kFree, &recordSub);
  RouteSwap sub(Table::SubCommand, kFree, &recordSub);
  send(Cmd::NOT_LOGIN, {static_cast<uint8_t>(kFree), 1});
  send(Cmd::NOT_MAP, {static_cast<uint8_t>(kFree), 2});
  send(Cmd::SUB_COMMAND, {static_cast<uint8_t>(kFree), 3});
  send(Cmd::NOT_MAP, {static_cast<uint8_t>(kFree2), 4});  // no such sub-command: nothing
  ASSERT_TRUE(flush());
  EXPECT_EQ(seen, (std::vector<std::string>{"sub:1", "sub:2", "sub:3"}));
}

// The cases pin down that "BOSS" counts anywhere in the text, but not in lower case or run
// together with the next word. The phrases for a kill and for an appearance count without it.
TEST(ControllerNotices, BossListTriggers) {
  const std::pair<const char*, bool> cases[] = {
      {"BOSS Kami vừa xuất hiện tại Rừng", true},
      {"Hôm nay BOSS Kami nghỉ", true},
      {"BOSSKAMI nghỉ", false},
      {"boss kami", false},
      {"Người chơi A đã tiêu diệt quái", true},
      {"Quái vừa xuất hiện", true},
      {"", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Controller::isBossNotice(text), expected) << text;
}

// The protocol's incoming commands and the table each belongs to
// (envelopes are reached through the first table).
const std::vector<std::pair<int, Table>> kProtocol = {
      {-128, Table::C2}, {-127, Table::C2}, {-126, Table::C2}, {-125, Table::C2}, {-124, Table::C2}, {-123, Table::C2},
      {-122, Table::C2}, {-121, Table::C2}, {-120, Table::C2}, {-119, Table::C2}, {-117, Table::C2}, {-116, Table::C2},
      {-115, Table::C2}, {-113, Table::C2}, {-112, Table::First}, {-111, Table::C2}, {-110, Table::C2}, {-107, Table::First},
      {-106, Table::C2}, {-105, Table::C2}, {-103, Table::C2}, {-102, Table::C2}, {-101, Table::C2}, {-100, Table::C2},
      {-99, Table::First}, {-98, Table::First}, {-97, Table::First}, {-96, Table::First}, {-95, Table::First}, {-94, Table::First},
      {-93, Table::First}, {-92, Table::First}, {-91, Table::First}, {-90, Table::First}, {-89, Table::C2}, {-88, Table::First},
      {-87, Table::First}, {-86, Table::First}, {-85, Table::First}, {-84, Table::First}, {-83, Table::First}, {-82, Table::First},
      {-81, Table::First}, {-80, Table::First}, {-79, Table::First}, {-77, Table::First}, {-76, Table::First}, {-75, Table::Second},
      {-74, Table::First}, {-73, Table::Second}, {-70, Table::First}, {-69, Table::First}, {-68, Table::First}, {-67, Table::First},
      {-66, Table::First}, {-65, Table::First}, {-64, Table::First}, {-63, Table::First}, {-62, Table::First}, {-61, Table::First},
      {-60, Table::First}, {-59, Table::First}, {-57, Table::First}, {-53, Table::First}, {-52, Table::First}, {-51, Table::First},
      {-50, Table::First}, {-47, Table::First}, {-46, Table::First}, {-45, Table::First}, {-44, Table::First}, {-43, Table::First},
      {-42, Table::First}, {-41, Table::First}, {-37, Table::First}, {-36, Table::First}, {-35, Table::First}, {-34, Table::First},
      {-32, Table::First}, {-31, Table::First}, {-30, Table::First}, {-29, Table::First}, {-28, Table::First}, {-26, Table::First},
      {-25, Table::First}, {-24, Table::First}, {-22, Table::First}, {-21, Table::First}, {-20, Table::First}, {-19, Table::First},
      {-18, Table::First}, {-17, Table::Second}, {-16, Table::Second}, {-14, Table::First}, {-13, Table::Second}, {-12, Table::Second},
      {-11, Table::Second}, {-10, Table::Second}, {-9, Table::Second}, {-8, Table::Second}, {-7, Table::Second}, {-6, Table::Second},
      {-5, Table::Second}, {-4, Table::First}, {-3, Table::Second}, {-2, Table::Second}, {-1, Table::Second}, {1, Table::First},
      {2, Table::First}, {6, Table::First}, {7, Table::First}, {11, Table::First}, {18, Table::Second}, {19, Table::Second},
      {20, Table::First}, {24, Table::First}, {27, Table::First}, {29, Table::First}, {31, Table::C2}, {32, Table::First},
      {33, Table::First}, {38, Table::First}, {39, Table::First}, {40, Table::First}, {41, Table::First}, {42, Table::C2},
      {43, Table::First}, {44, Table::Second}, {45, Table::Second}, {46, Table::First}, {47, Table::First}, {48, Table::C2},
      {50, Table::First}, {51, Table::C2}, {52, Table::C2}, {54, Table::First}, {56, Table::First}, {57, Table::First},
      {58, Table::First}, {62, Table::First}, {63, Table::First}, {64, Table::First}, {65, Table::First}, {66, Table::First},
      {66, Table::Second}, {68, Table::First}, {69, Table::First}, {74, Table::Second}, {81, Table::First}, {82, Table::First},
      {85, Table::First}, {86, Table::First}, {87, Table::First}, {83, Table::First}, {84, Table::First}, {88, Table::First},
      {90, Table::First}, {92, Table::First}, {93, Table::First}, {94, Table::First}, {95, Table::Second}, {96, Table::Second},
      {97, Table::Second}, {100, Table::C2}, {101, Table::C2}, {102, Table::C2}, {112, Table::First}, {113, Table::C2},
      {114, Table::C2}, {115, Table::First}, {116, Table::First}, {121, Table::C2}, {122, Table::C2}, {123, Table::C2},
      {124, Table::C2}, {125, Table::C2}, {127, Table::C2},
};

// Keys by table and command together, since a command may sit in two tables, as 66 does. The map
// holds pointers into routes, so the caller must keep that vector alive and unchanged while using
// the result.
std::map<std::pair<Table, int>, const MessageRoute*> index(const std::vector<MessageRoute>& routes) {
  std::map<std::pair<Table, int>, const MessageRoute*> out;
  for (const auto& r : routes) {
    // emplace keeps the first route and reports a second one for the same key, which fails the
    // test. The int conversion makes the message show a number instead of a character.
    EXPECT_TRUE(out.emplace(std::make_pair(r.table, int{r.command}), &r).second)
        << "two routes for command " << int{r.command};
    EXPECT_NE(r.handler, nullptr) << int{r.command};
  }
  return out;
}

// Compares in both directions: each protocol entry must be routed, and each route must be in the
// protocol. One direction alone would miss either a lost handler or a stray one.
TEST(ControllerRoutes, EveryCommandHasItsTableAndNoOther) {
  const auto controller = Controller::routes();
  const auto second = Controller2::routes();
  auto all = controller;
  all.insert(all.end(), second.begin(), second.end());
  // all is a named local because routed points into it.
  const auto routed = index(all);
  for (const auto& r : second) EXPECT_EQ(r.table, Table::C2);
  for (const auto& r : controller) EXPECT_NE(r.table, Table::C2);

  std::set<std::pair<Table, int>> expected;
  for (const auto& [command, table] : kProtocol) {
    expected.emplace(table, command);
    EXPECT_TRUE(routed.contains({table, command})) << "command " << command << " is not routed";
  }
  for (const auto& [key, route] : routed) {
    // Sub-commands have their own numbering and are not listed in kProtocol, so their tables are
    // left out of the reverse check.
    const bool envelopeSub = key.first == Table::NotLogin || key.first == Table::NotMap || key.first == Table::SubCommand;
    if (!envelopeSub) {
      EXPECT_TRUE(expected.contains(key)) << "command " << key.second << " routed outside its table";
      // Flushing relies on a command without a handler; a route for it would make the marker do
      // something in the tests that flush.
      EXPECT_NE(key.second, testsupport::kMarker) << "the tests' flush marker must stay unhandled";
    }
  }
}

// A route marked pending reads nothing; every routed command has its
// handler now, so none may be marked.
TEST(ControllerRoutes, NoRoutedHandlerIsLeftUnbuilt) {
  auto all = Controller::routes();
  const auto second = Controller2::routes();
  all.insert(all.end(), second.begin(), second.end());
  for (const auto& r : all) {
    EXPECT_EQ(r.pending, nullptr) << "command " << r.command << " is routed to an unbuilt handler";
  }
}

}  // namespace
