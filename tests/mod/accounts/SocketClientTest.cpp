// The account manager link against a fake manager on 127.0.0.1: the opening
// messages, the hand-shake's token and values, the manager's messages on the
// main thread, what is skipped, the ends of the link, and the status
// snapshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/ui/MsgDlg.h"
#include "mod/accounts/ShareInfo.h"
#include "mod/accounts/SocketClient.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/foundation/WorkerThreads.h"
#include "platform/Process.h"
#include "platform/TcpClient.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/TestServer.h"

namespace {

using namespace CLIENT_NS;
using namespace std::chrono_literals;
using nlohmann::json;

// The token both ends share in these tests. Its 24 characters are enough for the link, which
// refuses the one of fifteen characters further down.
constexpr const char* kToken = "a-long-enough-token-0123";

// The JSON objects in the bytes, one after another (the link has no framing).
std::vector<json> objects(const testsupport::Bytes& bytes) {
  std::vector<json> out;
  // Counts open braces outside of texts. An object begins when the depth leaves 0 and ends when it
  // returns there: for {"a":{"b":1}} it goes 1, 2, 1, 0, which gives one object and not two.
  int depth = 0;
  // Braces inside a text must not count, and a quote after a backslash does not end the text, so
  // both states are carried from byte to byte.
  bool inString = false, escaped = false;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = static_cast<char>(bytes[i]);
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') inString = true;
    if (c == '{' && depth++ == 0) start = i;
    // An object whose end has not arrived is left out, so a test may call this again and again
    // while bytes are still coming in.
    if (c == '}' && --depth == 0) out.push_back(json::parse(bytes.begin() + start, bytes.begin() + i + 1));
  }
  return out;
}

// nlohmann::json keeps its keys sorted, so the expected texts in the tests have theirs in
// alphabetical order.
std::string text(const json& j) { return j.dump(); }
testsupport::Bytes bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// Runs the link against a TestServer that plays the manager. The link is a single instance shared
// by the tests, so its port, token source, log and the values it stores in Utils are reset around
// each of them.
class SocketClientTest : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    // The tests look for lines in this log, so lines of an earlier test must not be there to be
    // found.
    std::filesystem::remove(SocketClient::pathLogSocket());
    // The instance outlives each test. Its port is cleared so that the one in the arguments below
    // counts.
    link().port = -1;
    // Replaces the place the link takes its token from, so the tests do not depend on the
    // environment they run in.
    SocketClient::tokenSource = [] { return std::optional<std::string>(kToken); };
    platform::process::setArguments({"--headless", "-port", std::to_string(manager.port())});
    Utils::username.clear();
    Utils::password.clear();
    Utils::server = nullptr;
    Utils::sizeData = nullptr;
    Utils::channelSyncKey = -1;
  }
  void TearDown() override {
    // The order matters: closing ends the receive loop, waiting makes sure it can queue nothing
    // more, and the update then runs what it left. Otherwise that work would run in the next test,
    // after the values below were cleared.
    link().close();
    EXPECT_TRUE(WorkerThreads::awaitAll(5s)) << "the receive loop outlived the test";
    MainThreadDispatcher::update();
    SocketClient::tokenSource = nullptr;
    platform::process::setArguments({});
    Utils::username.clear();
    Utils::password.clear();
    Utils::server = nullptr;
    Utils::sizeData = nullptr;
    Utils::channelSyncKey = -1;
    GameCanvas::currentDialog.reset();
    OwnCharFixture::TearDown();
  }

  // initSender on its own thread while the manager answers the connection
  // with reply (nothing when empty).
  void connect(const std::string& reply) {
    std::thread setUp([this] { link().initSender(); });
    const bool accepted = manager.waitForClients(1);
    if (accepted && !reply.empty()) manager.client(0).sendRaw(bytesOf(reply));
    // The join comes before the ASSERT, which returns from this function on failure: destroying a
    // thread that was not joined ends the process.
    setUp.join();
    ASSERT_TRUE(accepted) << "no connection";
  }
  static std::string reply(const std::string& token = kToken) {
    return json{{"token", token},
                {"username", "manager-user"},
                {"password", "s3cret-pass"},
                {"server", {{"ip", "127.0.0.1"}, {"port", 14445}}},
                {"sizeData", {{"width", 800}, {"height", 600}, {"fullScreen", false}}}}
        .dump();
  }
  // Connected with the standard reply.
  void connected() {
    connect(reply());
    // A failed ASSERT leaves just this helper, so the tests check HasFatalFailure after calling it
    // and stop there.
    ASSERT_TRUE(link().isConnected);
  }
  // Sends a manager message, waits until the link has handed it to the main
  // thread (the next message is then a read of its own) and runs the queue.
  bool handOver(const std::string& message) {
    manager.client(0).sendRaw(bytesOf(message));
    // Any waiting entry counts, so the queue has to be empty before the call for this to mean that
    // the message sent here has arrived.
    const bool handed = testsupport::eventually([] { return MainThreadDispatcher::waiting() > 0; });
    MainThreadDispatcher::update();
    return handed;
  }
  // Sends a manager message and runs the main-thread queue until done holds.
  bool deliver(const std::string& message, const std::function<bool()>& done) {
    manager.client(0).sendRaw(bytesOf(message));
    // The queue is run inside the polling because the message takes effect on this thread: without
    // the update, done could wait for something that cannot happen.
    return testsupport::eventually([&] {
      MainThreadDispatcher::update();
      return done();
    });
  }
  static std::string log() {
    // Read afresh on each call, since the link writes from other threads while a test polls. A
    // file that does not exist gives an empty text.
    std::ifstream in(SocketClient::pathLogSocket());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Counts the map chat messages the session has recorded, so a test can tell whether a manager
  // message made the client speak.
  int chats() const {
    int n = 0;
    for (const auto& m : session.sent) n += m.command == Cmd::CHAT_MAP ? 1 : 0;
    return n;
  }
  std::vector<std::string> infoLines() const {
    std::vector<std::string> out;
    for (const auto& i : GameScr::info1->info->infoWaitToShow) out.push_back(i->s);
    return out;
  }

  // A member, so its port exists when SetUp puts it into the arguments, and it is still there when
  // TearDown closes the link.
  testsupport::TestServer manager;
  // The instance's link, which the snapshot worker sends through.
  static SocketClient& link() { return SocketClient::gI(); }
};

TEST_F(SocketClientTest, TheLinkAnnouncesItselfAndKeepsTheAccountOfTheRightToken) {
  // The two opening messages go out after the hand-shake and arrive on another thread, so they are
  // awaited below before anything is compared.
  connected();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(testsupport::eventually([&] { return objects(manager.client(0).received()).size() >= 2; }))
      << "no opening messages after the reply";
  const auto raw = manager.client(0).received();
  const auto sent = objects(raw);
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(text(sent[0]), R"({"action":"connected","id":)" + std::to_string(platform::process::id()) + "}");
  EXPECT_EQ(sent[1]["action"], "setStatus");
  EXPECT_EQ(sent[1]["status"], "Đã kết nối") << "non-ASCII text arrives whole";
  // Together with the parsed status above, this shows that letters outside ASCII travel as JSON
  // escapes and are restored by the parser.
  for (const uint8_t b : raw) ASSERT_LT(b, 128) << "escaped on the wire";
  EXPECT_EQ(Utils::username, "manager-user");
  EXPECT_EQ(Utils::password, "s3cret-pass");
  EXPECT_EQ(Utils::server["port"], 14445);
  EXPECT_EQ(Utils::sizeData["width"], 800);
  EXPECT_EQ(log().find("s3cret-pass"), std::string::npos) << "the password is never logged";
}

TEST_F(SocketClientTest, AWrongOrMissingTokenClosesTheLinkStoringAndTellingNothing) {
  struct Case {
    const char* name;
    std::string reply;
  };
  json noToken = json::parse(reply());
  noToken.erase("token");
  json numberToken = json::parse(reply());
  numberToken["token"] = 12345;
  // The first token differs from the right one in its last character and the second is just its
  // beginning, so a comparison that stops early would let one of them in.
  const Case cases[] = {{"wrong", reply("a-long-enough-token-0124")},
                        {"shorter", reply("a-long-enough")},
                        {"none", noToken.dump()},
                        {"not a text", numberToken.dump()}};
  for (const auto& c : cases) {
    // Each case gets a server and a link of its own, because a refused hand-shake closes the
    // connection. The fixture's link is not used here.
    testsupport::TestServer one;
    platform::process::setArguments({"-port", std::to_string(one.port())});
    auto fresh = std::make_shared<SocketClient>();
    std::thread setUp([&] { fresh->initSender(); });
    ASSERT_TRUE(one.waitForClients(1)) << c.name;
    one.client(0).sendRaw(bytesOf(c.reply));
    setUp.join();
    EXPECT_FALSE(fresh->isConnected) << c.name;
    // What was received is final once the link has closed, so the wait comes before the check that
    // nothing was sent.
    EXPECT_TRUE(one.client(0).waitForPeerClose()) << c.name;
    EXPECT_TRUE(one.client(0).received().empty()) << c.name << ": neither the process id nor the status went out";
    EXPECT_EQ(Utils::username, "") << c.name;
    EXPECT_EQ(Utils::password, "") << c.name;
    EXPECT_TRUE(Utils::server.is_null()) << c.name;
  }
}

TEST_F(SocketClientTest, WithoutAGoodTokenInTheEnvironmentTheLinkStaysOff) {
  for (const auto& token : {std::optional<std::string>(), std::optional<std::string>("fifteen-chars!!")}) {
    // The token is captured by value because the source stays installed after the loop variable is
    // gone.
    SocketClient::tokenSource = [token] { return token; };
    link().initSender();
    EXPECT_FALSE(link().isConnected);
  }
  // A connection of the test's own, accepted first: none came before it.
  platform::TcpClient own("127.0.0.1", manager.port(), 5s);
  // The one byte marks this connection: if client 0 receives it, the first connection accepted was
  // the test's own.
  const uint8_t hello = 1;
  own.sendAll({&hello, 1});
  ASSERT_TRUE(manager.waitForClients(1));
  EXPECT_TRUE(manager.client(0).waitForBytes(1)) << "no connection is even tried";
  EXPECT_EQ(manager.clientCount(), 1u) << "no connection is even tried";
}

TEST_F(SocketClientTest, OutOfRangeHandShakeValuesAreNotKept) {
  json r = json::parse(reply());
  // Each group has one bad value beside good ones: port 70000 is above 65535, and a height of 0 is
  // no size. The whole group is then dropped, even its valid ip or width, while the login and the
  // link stay.
  r["server"]["port"] = 70000;
  r["sizeData"]["height"] = 0;
  connect(r.dump());
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(link().isConnected);
  EXPECT_EQ(Utils::username, "manager-user");
  EXPECT_TRUE(Utils::server.is_null());
  EXPECT_TRUE(Utils::sizeData.is_null());
}

TEST_F(SocketClientTest, AnUnansweredHandShakeTimesOut) {
  const auto start = std::chrono::steady_clock::now();
  connect("");
  ASSERT_FALSE(HasFatalFailure());
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(link().isConnected);
  // The lower bound gives 100 ms for the rounding of timers. The upper one gives 2 s, because the
  // measured time includes starting the thread and connecting.
  EXPECT_GE(took, SocketClient::kHandshakeTimeout - 100ms);
  EXPECT_LT(took, SocketClient::kHandshakeTimeout + 2s);
  EXPECT_NE(log().find("no hand-shake reply in time"), std::string::npos) << log();
  EXPECT_TRUE(manager.client(0).waitForPeerClose());
}

TEST_F(SocketClientTest, TheManagersMessagesActOnTheMainThread) {
  connected();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(deliver(R"({"action":"test","text":"xin chao"})", [&] { return !infoLines().empty(); }));
  EXPECT_EQ(infoLines(), std::vector<std::string>{"xin chao"});

  EXPECT_TRUE(deliver(R"({"action":"chat","text":"/k 5"})", [&] { return chats() == 1; }));
  // The payload starts with the length of the text in two bytes, high byte first: 0, 4 for the
  // four characters of "/k 5".
  const std::vector<int8_t> typed = {0, 4, '/', 'k', ' ', '5'};  // the text as the chat line sends it
  for (const auto& m : session.sent) {
    if (m.command == Cmd::CHAT_MAP) {
      EXPECT_EQ(m.getData(), typed) << "sent as typed, not run";
    }
  }

  // 'a' types itself and holds the left key; its release lets go of the key
  // (the typed character waits for the client's next tick).
  EXPECT_TRUE(deliver(R"({"action":"keyPress","keyCode":97})", [] {
    // Both effects of one press are awaited: the typed character 97, which is 'a', and the held
    // key.
    return GameCanvas::keyAsciiPress == 97 && GameCanvas::keyHold[CanvasKey::DESK_LEFT];
  }));
  EXPECT_TRUE(deliver(R"({"action":"keyRelease","keyCode":97})", [] { return !GameCanvas::keyHold[CanvasKey::DESK_LEFT]; }));

  // Synchronised keys: only on the channel that is on.
  struct Case {
    int ours, theirs;
    bool acts;
  };
  // A channel of -1 means that synchronising is off, so two sides that both say -1 must not count
  // as a match. Channels 2 and 3 differ, and 2 with 2 acts.
  const Case cases[] = {{-1, -1, false}, {2, 3, false}, {2, 2, true}};
  int marks = 0;
  for (const auto& c : cases) {
    Utils::channelSyncKey = c.ours;
    // Cleared for each case, so a 98 found afterwards was typed by this case's message.
    GameCanvas::keyAsciiPress = 0;
    const std::string press =
        json{{"action", "syncKeyPressed"}, {"channelSyncKey", c.theirs}, {"keyCode", 98}}.dump();
    // A test line after it shows that the sync message was handled first.
    const size_t lines = infoLines().size();
    EXPECT_TRUE(handOver(press));
    const std::string mark = json{{"action", "test"}, {"text", "mark " + std::to_string(++marks)}}.dump();
    EXPECT_TRUE(deliver(mark, [&] { return infoLines().size() > lines; }));
    EXPECT_EQ(GameCanvas::keyAsciiPress, c.acts ? 98 : 0) << c.ours << " / " << c.theirs;
  }

  EXPECT_TRUE(deliver(R"({"action":"fly\u0007away"})", [] { return log().find(">> Lost action") != std::string::npos; }));
  EXPECT_NE(log().find(">> Lost action fly?away \n"), std::string::npos) << log();
}

TEST_F(SocketClientTest, LongMalformedAndWrongKindMessagesAreSkippedAndLoggedWithoutTheirText) {
  connected();
  ASSERT_FALSE(HasFatalFailure());
  // 1070 letters plus the 27 characters of JSON around them make 1097 bytes, just over the limit
  // of 1024.
  const std::string longText(1100 - 30, 'q');
  const std::string tooLong = R"({"action":"test","text":")" + longText + R"("})";
  ASSERT_GT(tooLong.size(), SocketClient::kMaxMessageBytes);
  struct Case {
    const char* name;
    std::string message;
    const char* logged;
  };
  // The second message breaks off inside its text. The third is valid JSON but not an object, and
  // the log names the kind it found.
  const Case cases[] = {{"too long", tooLong, "over 1024 bytes"},
                        {"malformed", R"({"action":"test","text":"secret-words)", "malformed message of"},
                        {"an array", R"(["secret-words"])", "a array message of"}};
  for (const auto& c : cases) {
    const size_t lines = infoLines().size();
    // Logged once the link has read all of it: the next message is a read
    // of its own.
    EXPECT_TRUE(deliver(c.message, [&] { return log().find(c.logged) != std::string::npos; })) << c.name << log();
    const std::string after = json{{"action", "test"}, {"text", std::string("after ") + c.name}}.dump();
    // Exactly one new line is expected, so the skipped message must not have added one of its own.
    EXPECT_TRUE(deliver(after, [&] { return infoLines().size() == lines + 1; })) << c.name << ": the link receives again";
  }
  EXPECT_EQ(log().find("qqqq"), std::string::npos);
  EXPECT_EQ(log().find("secret-words"), std::string::npos);
  EXPECT_TRUE(link().isConnected);
}

// Each message lacks a field its action needs, or has it of another kind:
// it is logged and does nothing, and the link and the process go on.
TEST_F(SocketClientTest, MessagesOfTheWrongShapeAreLoggedAndDropped) {
  connected();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    std::string message;
    std::string logged;
    int syncKey = -1;
  };
  const std::string notKey = " message whose keyCode is missing or not a whole number";
  const std::string notText = " message whose text is missing or not a text";
  // 4294967393 is 4294967296 + 97, so cut to 32 bits it would pass for the 'a' key.
  // 18446744073709551615 is the largest unsigned 64-bit number and would turn into -1. The two
  // synchronised cases set our own channel to 2, so that they are not dropped merely because
  // synchronising is off.
  const Case cases[] = {
      {R"({"action":"keyPress","keyCode":"a"})", "keyPress" + notKey},
      {R"({"action":"keyRelease"})", "keyRelease" + notKey},
      {R"({"action":"keyPress","keyCode":2.5})", "keyPress" + notKey},
      {R"({"action":"keyPress","keyCode":4294967393})", "keyPress" + notKey},
      {R"({"action":"keyPress","keyCode":18446744073709551615})", "keyPress" + notKey},
      {R"({"action":"chat","text":5})", "chat" + notText},
      {R"({"action":"test"})", "test" + notText},
      {R"({"action":"test","text":null})", "test" + notText},
      {R"({"action":5})", "whose action is a number"},
      {R"({"action":["keyPress"],"keyCode":97})", "whose action is a array"},
      {R"({"action":"syncKeyPressed","channelSyncKey":"2","keyCode":97})",
       "syncKeyPressed message whose channelSyncKey is missing or not a whole number", 2},
      {R"({"action":"syncKeyReleased","channelSyncKey":2,"keyCode":{}})", "syncKeyReleased" + notKey, 2},
  };
  int marks = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Utils::channelSyncKey = c.syncKey;
    // Several cases expect the same log text, so an entry left by an earlier case would end the
    // wait before this message was read.
    std::filesystem::remove(SocketClient::pathLogSocket());
    GameCanvas::keyAsciiPress = 0;
    const int chatsBefore = chats();
    EXPECT_TRUE(deliver(c.message, [&] { return log().find(c.logged) != std::string::npos; })) << log();
    // Earlier marks stay in the waiting lines, so each one has its own number and is searched for
    // by its full text.
    const std::string text = "mark " + std::to_string(++marks);
    const std::string mark = json{{"action", "test"}, {"text", text}}.dump();
    EXPECT_TRUE(deliver(mark, [&] {
      const auto lines = infoLines();
      return std::find(lines.begin(), lines.end(), text) != lines.end();
    })) << "the link receives again";
    EXPECT_EQ(GameCanvas::keyAsciiPress, 0);
    EXPECT_EQ(chats(), chatsBefore);
  }
  EXPECT_TRUE(link().isConnected);
}

TEST_F(SocketClientTest, TheManagerClosingItsEndShowsTheLostLinkDialog) {
  connected();
  ASSERT_FALSE(HasFatalFailure());
  manager.client(0).close();
  // The receive loop notices the closed end, but the dialog is opened on the main thread, so the
  // queue is run until it appears.
  ASSERT_TRUE(testsupport::eventually([&] {
    MainThreadDispatcher::update();
    return GameCanvas::currentDialog && GameCanvas::currentDialog == GameCanvas::msgdlg;
  }));
  std::string shown;
  for (const auto& l : GameCanvas::msgdlg->info) shown += l;
  EXPECT_EQ(shown, Strings::accountManagerLinkLost);
  // The flag is polled too, since the receive loop may clear it a moment after it has queued the
  // dialog.
  EXPECT_TRUE(testsupport::eventually([&] { return !link().isConnected; }));
}

TEST_F(SocketClientTest, ClosingSendsCloseSocketAndEndsTheLinkWithoutADialog) {
  connected();
  ASSERT_FALSE(HasFatalFailure());
  link().close();
  // Once the link has closed, nothing more can arrive, so the last object received is really the
  // last one it sent.
  EXPECT_TRUE(manager.client(0).waitForPeerClose());
  const auto sent = objects(manager.client(0).received());
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(text(sent.back()), R"({"action":"close-socket"})");
  // The receive loop has to be over and its queue run before the dialog is checked, or a dialog
  // that comes late would go unnoticed.
  EXPECT_TRUE(WorkerThreads::awaitAll(5s));
  MainThreadDispatcher::update();
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);
  EXPECT_FALSE(link().isConnected);
}

TEST_F(SocketClientTest, OnlyAPortNumberAfterDashPortIsTaken) {
  struct Case {
    std::vector<std::string> args;
    int port;
  };
  // The accepted range is 1 to 65535, tested at both ends and one step outside them. The number
  // must fill the whole argument, so "12x" fails, and 99999999999 does not even fit in 32 bits.
  const Case cases[] = {{{}, -1},
                        {{"-port"}, -1},
                        {{"-port", "abc"}, -1},
                        {{"-port", "12x"}, -1},
                        {{"-port", "0"}, -1},
                        {{"-port", "65536"}, -1},
                        {{"-port", "-5"}, -1},
                        {{"-port", "99999999999"}, -1},
                        {{"-port", "1"}, 1},
                        {{"--headless", "-port", "65535"}, 65535}};
  for (const auto& c : cases) {
    // A link of its own for each case, so the port of the case before cannot show through. It
    // reads the arguments and does not connect.
    SocketClient fresh;
    std::filesystem::remove(SocketClient::pathLogSocket());
    fresh.loadPort(c.args);
    EXPECT_EQ(fresh.port, c.port) << testing::PrintToString(c.args);
    // Every case that ends at -1 must leave a line in the log, even the one without arguments,
    // while an accepted port writes nothing.
    EXPECT_EQ(log().empty(), c.port != -1) << "a refused port is logged";
  }
}

TEST_F(SocketClientTest, TheLogStartsAfreshOnceItReachedItsLimit) {
  const std::string line(1000, 'x');
  // The lines add up to 1.1 million characters, and the file must still end within its limit. That
  // it is not empty shows that writing goes on after a fresh start.
  for (int i = 0; i < 1100; ++i) SocketClient::writeLog(line);
  EXPECT_LE(std::filesystem::file_size(SocketClient::pathLogSocket()), SocketClient::kLogLimitBytes);
  EXPECT_GT(std::filesystem::file_size(SocketClient::pathLogSocket()), 0u);
}

TEST_F(SocketClientTest, TheSnapshotWaitsForLoginAndListsItsFieldsInOrder) {
  EXPECT_TRUE(ShareInfo::snapshot().is_null()) << "no snapshot before login";
  me().cName = "Goku";
  // Twelve billion is beyond 32 bits, so the check further down would show a power that was
  // narrowed on its way.
  me().cPower = 12'000'000'000;
  Char::myPetz()->cHP = 77;
  TileMap::mapName = "Làng Aru";
  const auto s = ShareInfo::snapshot();
  std::vector<std::string> keys;
  for (const auto& [k, v] : s.items()) keys.push_back(k);
  // The order is part of what is tested: a field that is added, removed or moved in the snapshot
  // has to change here too, and the count below with it.
  const std::vector<std::string> expected = {
      "action",       "status",     "cName",        "cgender",      "mapName",    "mapID",      "zoneID",
      "cx",           "cy",         "cHP",          "cHPFull",      "cMP",        "cMPFull",    "cStamina",
      "cPower",       "cTiemNang",  "cHPGoc",       "cMPGoc",       "cDefGoc",    "cDamGoc",    "cCriticalGoc",
      "cDamFull",     "cDefull",    "cCriticalFull", "cPetHP",      "cPetHPFull", "cPetMP",     "cPetMPFull",
      "cPetStamina",  "cPetPower",  "cPetTiemNang", "cPetDamFull",  "cPetDefull", "cPetCriticalFull",
      "xu",           "luong",      "luongKhoa"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(keys.size(), 37u) << "the action and 36 fields";
  EXPECT_EQ(s["cPower"], 12'000'000'000);
  EXPECT_EQ(s["cPetHP"], 77);

  connected();
  ASSERT_FALSE(HasFatalFailure());
  auto& share = ShareInfo::gI();
  // Turning sharing on starts the worker that sends snapshots through the shared link, so the link
  // has to be connected first.
  share.toggle(true);
  ASSERT_TRUE(testsupport::eventually([&] {
    const auto got = objects(manager.client(0).received());
    return !got.empty() && got.back()["action"] == "updateInfo";
  }));
  // Sharing stops first, then the link closes, then the workers are awaited. After that the
  // received bytes no longer change and can be read through once.
  share.toggle(false);
  link().close();
  EXPECT_TRUE(WorkerThreads::awaitAll(5s));
  json last;
  // The last update is searched for, because the closing message may stand behind it.
  for (const auto& m : objects(manager.client(0).received())) {
    if (m["action"] == "updateInfo") last = m;
  }
  EXPECT_EQ(last["mapName"], "Làng Aru");
  EXPECT_EQ(last["cName"], "Goku");
}

}  // namespace
