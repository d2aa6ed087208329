// The login answers against the scripted server: for each, the screen
// shown, the records written and the requests sent back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Main.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/CreateCharScr.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "mod/accounts/AutoLogin.h"
#include "tests/client/net/LoginFixture.h"
#include "tests/support/LogCapture.h"

namespace dispatch {
namespace {

using namespace CLIENT_NS;
using P = testsupport::PayloadWriter;
using SL = ServerListScreen;

// These tests send one server answer at a time to a connected client and check the screen, dialog,
// records and requests that result. A test calls reset() for a known starting state, sends the
// answer, waits with flush() or pumpUntil(), then reads the outcome through shown(), Rms and
// sentRequests(). The simple answers share one table of cases, while flows with several messages,
// timing or a closed session have their own tests. Much of the state is static, so what reset()
// and TearDown() do not cover is put back by the test that changed it.
enum class Shown { Unchanged, Login, ServerList, CreateChar };
// The login screen before an answer: none, made, or made and shown.
enum class Login { None, Made, Current };

// A sent frame reduced to what the tests compare. The defaulted equality covers the command and
// every payload byte, which lets whole request lists be compared in one expectation.
struct Request {
  int8_t command;
  Bytes payload;
  bool operator==(const Request&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Request.
// Bytes are printed as unsigned numbers, so a sub-command of -1 would read 255.
void PrintTo(const Request& r, std::ostream* os) {
  *os << "command " << int{r.command} << ", payload";
  for (uint8_t b : r.payload) *os << ' ' << int{b};
}

// Builds the expected login frame in wire order: sub-command, user, password, client version,
// type. The tests expect type 0 for a named account and type 1 for a guest.
Request login(const std::string& user, const std::string& pass, int type) {
  return {Cmd::NOT_LOGIN, P().i8(Cmd::LOGIN).utf(user).utf(pass).utf(GameMidlet::VERSION).i8(type).bytes()};
}

// The setClientType request as this client builds it (its payload after the
// sub-command is not checked here).
bool isClientType(const testsupport::WireFrame& f) {
  // The emptiness test must come before reading the first byte. That byte is unsigned in the
  // frame, so it is cast before being compared with the signed command constant.
  return f.command == Cmd::NOT_LOGIN && !f.payload.empty() && static_cast<int8_t>(f.payload[0]) == Cmd::CLIENT_INFO;
}

// Gives each test a list of two servers with the second selected, and tools to reset the client
// and read back what an answer did to it.
class LoginAnswers : public LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    GameCanvas::serverScreen = std::make_shared<ServerListScreen>();
    // Selecting index 1 lets the tests tell the chosen server's guest record, userAo1, from
    // userAo0, which must stay untouched.
    SL::ipSelect = 1;
    SL::address = {"10.0.0.1", "10.0.0.2"};
    SL::port = {14445, 14446};
    SL::nameServer = {"Vũ Trụ 1", "Vũ Trụ 2"};
    SL::waitToLogin = false;
    CreateCharScr::instance.reset();
    CreateCharScr::isCreateChar = false;
  }
  void TearDown() override {
    // These are statics and would otherwise be seen by the next test. The base fixture is taken
    // down last, mirroring SetUp().
    CreateCharScr::instance.reset();
    SL::address.clear();
    SL::port.clear();
    SL::nameServer.clear();
    SL::ipSelect = 0;
    SL::serverPriority = 0;
    LoginFixture::TearDown();
  }

  // A neutral state before each answer: no records, a screen of its own,
  // no dialog and a login screen only when asked for.
  void reset(Login login) {
    // Has to run before a test saves its own records, because it clears them all.
    Rms::clearAll();
    GameCanvas::startWaitDlg("...");
    GameCanvas::loginScr = login == Login::None ? nullptr : std::make_shared<LoginScr>();
    // A new screen object for each reset, so that shown() can recognise by identity that an answer
    // left the screen alone.
    other_ = std::make_shared<mScreen>();
    other_->switchToMe();
    if (login == Login::Current) GameCanvas::loginScr->switchToMe();
    GameCanvas::isEmailVerified = false;
    GameCanvas::verifiedEmail = "old@example.com";
    // Several of these values are the opposite of what an answer should set. Starting with
    // re-login and continuing allowed, a refusal that forgot to turn them off would be noticed.
    LoginScr::isContinueToLogin = true;
    LoginScr::isLoggingIn = false;
    LoginScr::timeLogin = 0;
    AutoLogin::isEnabled = true;
    Char::isLoadingMap = false;
    SL::testConnect = -1;
  }

  // Compares screens by pointer. The null tests matter because a login or creation screen that
  // does not exist would otherwise equal an absent current screen.
  Shown shown() const {
    const auto& s = GameCanvas::currentScreen;
    if (s == other_) return Shown::Unchanged;
    if (s && s == GameCanvas::loginScr) return Shown::Login;
    if (s && s == GameCanvas::serverScreen) return Shown::ServerList;
    if (s && s == CreateCharScr::instance) return Shown::CreateChar;
    // The function must return something, so the failure is recorded here and the returned value
    // has no meaning of its own.
    ADD_FAILURE() << "an unexpected screen is shown";
    return Shown::Unchanged;
  }

  // Goes through requests(), which flushes and then moves the read position. Each call therefore
  // returns only what was sent since the previous one, and calling it twice loses nothing but
  // gives an empty second list.
  std::vector<Request> sentRequests() {
    std::vector<Request> out;
    for (const auto& f : requests()) out.push_back({f.command, f.payload});
    return out;
  }

  void passwordChanged(const std::string& sent, const std::string& shownText);

  std::shared_ptr<mScreen> other_;
};

// One row of the answer table. recordsAfter needs to name only the keys worth checking, and there
// nullopt (no record at all) differs from an emptied text.
struct Case {
  const char* what;
  Login login;
  std::map<std::string, std::string> records;      // text records before
  int8_t command;
  Bytes payload;
  Shown shown;
  std::map<std::string, std::optional<std::string>> recordsAfter;  // text records after (nullopt: none)
  std::vector<Request> requests;
  std::function<void()> more;  // further expectations
};

TEST_F(LoginAnswers, EachAnswerShowsItsScreenWritesItsRecordsAndSendsItsRequests) {
  using enum Login;
  // Searches the tool menu for the offer to protect an account. The two account-verification cases
  // expect opposite results, which shows that the menu is rebuilt from the new state.
  const auto offersProtection = [] {
    return std::find(Panel::strTool.begin(), Panel::strTool.end(), mResources::REGISTOPROTECT) != Panel::strTool.end();
  };
  const Case cases[] = {
      {"a failed login retries with the remembered account",
       Made,
       {{"acc", "tom"}, {"pass", "secret"}},
       Cmd::LOGINFAIL,
       P().i8(1).bytes(),
       Shown::Unchanged,
       {{"acc", "tom"}, {"pass", "secret"}},
       {login("tom", "secret", 0)},
       [] {
         // Reason 1 means try again: the client is logging in once more, with the account type of
         // a normal login.
         EXPECT_TRUE(LoginScr::isLoggingIn);
         EXPECT_FALSE(GameCanvas::loginScr->isLogin2);
       }},
      {"a failed login without a remembered account retries with empty texts",
       None,
       {},
       Cmd::LOGINFAIL,
       P().i8(1).bytes(),
       Shown::Unchanged,
       {{"acc", std::nullopt}},
       {login("", "", 0)},
       [] { EXPECT_FALSE(GameCanvas::loginScr); }},
      {"a refusal forgets the password, turns re-login off and shows the login screen",
       None,
       {{"acc", "tom"}, {"pass", "secret"}},
       Cmd::LOGINFAIL,
       P().i8(0).bytes(),
       Shown::Login,
       {{"acc", "tom"}, {"pass", ""}},
       {},
       [] {
         // Reason 0 is final. Both the automatic login and the pending one must be off, or the
         // client would go on trying with a password the server has refused.
         EXPECT_FALSE(AutoLogin::isEnabled);
         EXPECT_FALSE(LoginScr::isContinueToLogin);
         EXPECT_FALSE(LoginScr::isLoggingIn);
         EXPECT_EQ(LoginScr::timeLogin, 0);
         EXPECT_EQ(GameCanvas::loginScr->tfPass->getText(), "");
       }},
      {"an unknown failure reason changes nothing",
       Made,
       {{"pass", "secret"}},
       Cmd::LOGINFAIL,
       P().i8(2).bytes(),
       Shown::Unchanged,
       {{"pass", "secret"}},
       {},
       [] {
         // Only reasons 0 and 1 have an effect. With 2, the switches keep the values given by
         // reset().
         EXPECT_TRUE(AutoLogin::isEnabled);
         EXPECT_TRUE(LoginScr::isContinueToLogin);
       }},
      {"a guest account is stored for the chosen server and logged in with",
       None,
       {},
       Cmd::LOGIN2,
       P().utf("guest_7788").bytes(),
       Shown::Unchanged,
       {{"userAo1", "guest_7788"}, {"userAo0", std::nullopt}},
       {},  // checked below: the client type, then the guest login
       [] { EXPECT_TRUE(GameCanvas::loginScr && GameCanvas::loginScr->isLogin2); }},
      {"a registration forgets this server's guest account",
       Made,
       {{"userAo1", "guest_7788"}, {"userAo0", "guest_1"}},
       Cmd::REGISTER,
       P().boolean(true).bytes(),
       Shown::Unchanged,
       {{"userAo1", ""}, {"userAo0", "guest_1"}},
       {},
       [] {
         // Guest mode has to end with the registration, or the next login would go out as a guest
         // login.
         EXPECT_FALSE(GameCanvas::loginScr->isLogin2);
         EXPECT_FALSE(GameCanvas::currentDialog);  // then the login screen logs in with its fields
       }},
      {"a refused registration shows the server's text",
       Made,
       {{"userAo1", "guest_7788"}},
       Cmd::REGISTER,
       P().boolean(false).utf("Tài khoản đã tồn tại").bytes(),
       Shown::Unchanged,
       {{"userAo1", "guest_7788"}},
       {},
       [] { EXPECT_EQ(LoginFixture::dialogText(), "Tài khoản đã tồn tại"); }},
      {"no character yet opens the creation screen",
       Made,
       {},
       Cmd::NO_CHARACTER,
       {},
       Shown::CreateChar,
       {},
       {},
       [] {
         EXPECT_FALSE(GameCanvas::currentDialog);
         EXPECT_TRUE(CreateCharScr::isCreateChar);
         EXPECT_FALSE(Char::isLoadingMap) << "the creation screen shows, not the loading cover";
         EXPECT_FALSE(LoginScr::isLoggingIn);
       }},
      {"a server dialog on the login screen goes back to the server list",
       Current,
       {},
       Cmd::DIALOG_MESSAGE,
       P().utf("Máy chủ đang bảo trì").bytes(),
       Shown::ServerList,
       {},
       {},
       [] {
         EXPECT_EQ(LoginFixture::dialogText(), "Máy chủ đang bảo trì");
         // reset() set this to -1, so 2 can only come from handling the dialog.
         EXPECT_EQ(SL::testConnect, 2);
         EXPECT_FALSE(LoginScr::isContinueToLogin);
         EXPECT_FALSE(InfoDlg::isShow);
       }},
      {"a server dialog elsewhere keeps the screen",
       Made,
       {},
       Cmd::DIALOG_MESSAGE,
       P().utf("Hết giờ").bytes(),
       Shown::Unchanged,
       {},
       {},
       [] { EXPECT_EQ(LoginFixture::dialogText(), "Hết giờ"); }},
      {"a remembered login from the server is stored and fills the login screen",
       Made,
       {{"userAo1", "guest_7788"}},
       Cmd::VERIFY_ACCOUNT,
       P().boolean(true).utf("tom@example.com").boolean(true).utf("tom").utf("n3w-secret").bytes(),
       Shown::Unchanged,
       {{"userAo1", ""}, {"acc", "tom"}, {"pass", "n3w-secret"}},
       {},
       [=] {
         EXPECT_FALSE(offersProtection());
         EXPECT_TRUE(GameCanvas::isEmailVerified);
         EXPECT_EQ(GameCanvas::verifiedEmail, "tom@example.com");
         // The check record is written together with the account. In the next case the server also
         // says that a login follows, but its password is missing, and the record stays at -1, the
         // value for none.
         EXPECT_EQ(Rms::loadRMSInt("check"), 1);
         EXPECT_EQ(GameCanvas::loginScr->tfUser->getText(), "tom");
         EXPECT_EQ(GameCanvas::loginScr->tfPass->getText(), "n3w-secret");
       }},
      {"a remembered login without a password stores nothing",
       Made,
       {{"userAo1", "guest_7788"}},
       Cmd::VERIFY_ACCOUNT,
       P().boolean(false).utf("").boolean(true).utf("tom").utf("").bytes(),
       Shown::Unchanged,
       {{"userAo1", "guest_7788"}, {"acc", std::nullopt}, {"pass", std::nullopt}},
       {},
       [=] {
         // The first flag of the payload is false here, so the protection offer is back in the
         // menu although no account was stored.
         EXPECT_TRUE(offersProtection());  // the option pages are read again either way
         EXPECT_FALSE(GameCanvas::isEmailVerified);
         EXPECT_EQ(GameCanvas::verifiedEmail, "");
         EXPECT_EQ(Rms::loadRMSInt("check"), -1);
         EXPECT_EQ(GameCanvas::loginScr->tfUser->getText(), "");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The order matters: reset() clears storage, then the case's own records go in, and only then
    // is the answer sent.
    reset(c.login);
    for (const auto& [key, value] : c.records) Rms::saveRMSString(key, value);
    send(c.command, c.payload);
    ASSERT_TRUE(flush());
    EXPECT_EQ(shown(), c.shown);
    // Comparing optionals lets one loop check both a stored text and the absence of a record.
    for (const auto& [key, value] : c.recordsAfter) EXPECT_EQ(Rms::loadRMSString(key), value) << key;
    // Called for every case, even those expecting no request, so that one case's requests are
    // never counted for the next.
    const auto sent = sentRequests();
    // The guest answer sends two requests, and the payload of the first is not compared byte for
    // byte, so this case cannot use the table's list. The order is fixed: client type first, then
    // the guest login.
    if (c.command == Cmd::LOGIN2) {
      ASSERT_EQ(sent.size(), 2u);
      EXPECT_TRUE(isClientType({sent[0].command, sent[0].payload}));
      EXPECT_EQ(sent[1], login("guest_7788", "", 1));
    } else {
      EXPECT_EQ(sent, c.requests);
    }
    // Calling an empty std::function throws, so a row may leave its extra expectations out.
    if (c.more) c.more();
  }
}

TEST_F(LoginAnswers, TheGuestFlowAsksStoresAndLogsInWithTheGuestAccount) {
  reset(Login::Made);
  // The client asks for a guest account; the server makes one and answers.
  Service::gI().login2("");
  const auto asked = requests();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].command, Cmd::LOGIN2);
  // The request carries the given text followed by a 1. Checking it here pins the first half of
  // the guest flow, before any answer exists.
  EXPECT_EQ(asked[0].payload, P().utf("").i8(1).bytes());

  send(Cmd::LOGIN2, P().utf("guest_7788").bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(Rms::loadRMSString("userAo1"), "guest_7788");
  const auto loggedIn = sentRequests();
  // Reading the requests above consumed the first one, so these two were caused by the answer
  // alone. The first is the client type, the second the login with the new name.
  ASSERT_EQ(loggedIn.size(), 2u);
  EXPECT_EQ(loggedIn[1], login("guest_7788", "", 1));

  // The server has no character for it yet.
  send(Cmd::NO_CHARACTER);
  ASSERT_TRUE(flush());
  EXPECT_EQ(shown(), Shown::CreateChar);
  // Opening the creation screen must not end guest mode, because the account is still a guest one.
  EXPECT_TRUE(GameCanvas::loginScr->isLogin2);
}

// The new account is the one typed in register mode, not an older
// remembered one.
TEST_F(LoginAnswers, ASuccessfulRegistrationLogsInWithTheTypedAccount) {
  reset(Login::Made);
  // An older account is stored on purpose: it must be replaced by the typed one and must not be
  // used for the login.
  Rms::saveRMSString("acc", "bob");
  Rms::saveRMSString("pass", "bobpw");
  Rms::saveRMSString("userAo1", "guest_7788");
  // The spaces around the user name are dropped before it is sent and stored, whereas the space
  // inside the password is kept.
  GameCanvas::loginScr->tfUser->setText(" alice@mail.com ");
  GameCanvas::loginScr->tfPass->setText("Al1ce Pw");
  send(Cmd::REGISTER, P().boolean(true).bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(sentRequests(), std::vector<Request>{login("alice@mail.com", "Al1ce Pw", 0)});
  EXPECT_EQ(Rms::loadRMSString("acc"), "alice@mail.com");
  EXPECT_EQ(Rms::loadRMSString("pass"), "Al1ce Pw");
  EXPECT_EQ(Rms::loadRMSString("userAo1"), "");
}

TEST_F(LoginAnswers, ALoginWaitIsCountedFromNowAndClosesTheDialog) {
  reset(Login::Made);
  GameCanvas::startWaitDlg("...");
  // The clock is read before sending and after the flush. The client's start time has to lie
  // between the two, which avoids depending on an exact moment.
  const int64_t before = mSystem::currentTimeMillis();
  send(Cmd::LOGIN_DE, P().i16(3).bytes());
  ASSERT_TRUE(flush());
  const int64_t after = mSystem::currentTimeMillis();
  EXPECT_EQ(LoginScr::timeLogin, 3);
  EXPECT_GE(LoginScr::lastTimeLogin, before);
  EXPECT_LE(LoginScr::lastTimeLogin, after);
  // Both times start equal, so none of the 3 units of waiting has been used up yet.
  EXPECT_EQ(LoginScr::currTimeLogin, LoginScr::lastTimeLogin);
  EXPECT_FALSE(GameCanvas::currentDialog);
  EXPECT_TRUE(sentRequests().empty());
}

TEST_F(LoginAnswers, AClientTypeClearsTheRecordsKeepsTheTypeAndAsksForARestart) {
  reset(Login::Made);
  Rms::saveRMSString("acc", "tom");
  // A second record of another kind, to show that the clearing covers numbers as well as texts.
  Rms::saveRMSInt("svselect", 1);
  send(Cmd::SET_CLIENTTYPE, P().i8(7).bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(Main::typeClient, 7);
  EXPECT_FALSE(Rms::loadRMSString("acc"));
  EXPECT_EQ(Rms::loadRMSInt("svselect"), -1);
  // These two records must be written after the clearing, or they would be wiped with the rest.
  // The type has to survive the restart that the dialog asks for.
  EXPECT_EQ(Rms::loadRMSInt("clienttype"), 7);
  EXPECT_EQ(Rms::loadRMSInt("lastZoomlevel"), mGraphics::zoomLevel);
  EXPECT_EQ(dialogText(), mResources::plsRestartGame);
  EXPECT_EQ(dialogAction(), GameCanvas::ACTION_RESTART);
  // The type is static and no reset in this class touches it, so the test sets it again for those
  // that follow.
  Main::typeClient = 4;
}

TEST_F(LoginAnswers, TheServerListTextAndItsLock) {
  // One starting lock state with the list, the top-up switch and the lock expected after the same
  // kind of message.
  struct ListCase {
    const char* what;
    int adminLink;  // -1: no record
    bool test;
    std::string expectedList;
    bool topUp;
    int adminLinkAfter;
  };
  const std::string list = "Vũ Trụ 3:10.0.0.3:14447:0,0,-1";
  const ListCase cases[] = {
      {"no lock record", -1, false, list, true, 0},
      {"unlocked", 0, false, list, true, 1},
      {"locked: nothing is read", 1, false, "old", false, 1},
      {"test mode puts its servers first", -1, true,
       "Test 1:192.168.1.10:14445:0,Test 2:192.168.1.11:14445:0," + list, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reset(Login::None);
    SL::linkDefault = "old";
    Panel::CanNapTien = false;
    mSystem::isTest = c.test;
    if (c.adminLink != -1) Rms::saveRMSInt("AdminLink", c.adminLink);
    // The byte is chosen so that a write is visible. A record of 0 is sent a 1 and must become 1;
    // a record of 1 is sent a 0 and must stay 1, because a locked client reads nothing.
    const int lockByte = c.adminLink == 0 ? 1 : 0;
    send(Cmd::NOT_LOGIN, P().i8(Cmd::CLIENT_INFO).utf(list).i8(1).i8(lockByte).bytes());
    ASSERT_TRUE(flush());
    EXPECT_EQ(SL::linkDefault, c.expectedList);
    EXPECT_EQ(Panel::CanNapTien, c.topUp);
    EXPECT_EQ(Rms::loadRMSInt("AdminLink"), c.adminLinkAfter);
  }
  // Left on, test mode would put its two servers in front of the list in the part below.
  mSystem::isTest = false;

  // A list that does not parse is logged and replaces neither the list nor
  // the default list that the server menu parses again.
  testsupport::LogCapture log;
  reset(Login::None);
  SL::linkDefault = list;
  // A copy taken before sending, so the list can be compared with its own earlier state after the
  // bad text was rejected.
  const auto names = SL::nameServer;
  send(Cmd::NOT_LOGIN, P().i8(Cmd::CLIENT_INFO).utf("Bad:10.0.0.9:40000:0,0,0").i8(1).i8(0).bytes());
  ASSERT_TRUE(flush());
  EXPECT_TRUE(log.contains("server list: bad port")) << log.all();
  EXPECT_EQ(SL::linkDefault, list);
  EXPECT_EQ(SL::nameServer, names);
}

TEST_F(LoginAnswers, AServerSwitchGoesBackToTheServerListToLogInThere) {
  reset(Login::Made);
  SL::ipSelect = 1;
  SL::tWaitToLogin = 70;  // left over from a delayed login that was called off
  GameCanvas::startWaitDlg("...");
  send(Cmd::AUTO_SERVER, P().i8(0).bytes());
  // The switch is waited for by playing GUI passes, and waitToLogin is the signal that the client
  // has reached the server list and will log in there later.
  ASSERT_TRUE(pumpUntil([] { return SL::waitToLogin; }));
  EXPECT_EQ(SL::ipSelect, 0);
  EXPECT_EQ(shown(), Shown::ServerList);
  EXPECT_FALSE(GameCanvas::currentDialog);
  // The old connection must really be closed, since the login is to happen on the newly selected
  // server.
  EXPECT_TRUE(client->waitForPeerClose());

  // The wait is counted from the start: the new server is chosen at the
  // 50th update, before any login.
  const std::string ip = GameMidlet::IP;
  // Stops one update short of the 50th. The client is still waiting and the address is unchanged,
  // so neither the choice nor a login came early.
  for (int i = 0; i < 49; ++i) GameCanvas::serverScreen->update();
  EXPECT_TRUE(SL::waitToLogin);
  EXPECT_EQ(GameMidlet::IP, ip);
  // reset() does not cover the delayed login, so it is called off here before another test updates
  // the server screen.
  SL::waitToLogin = false;
  SL::tWaitToLogin = 0;
}

// An index outside the list falls back to the list's preferred server.
TEST_F(LoginAnswers, AServerSwitchToAnIndexOutsideTheListTakesThePreferredServer) {
  reset(Login::Made);
  SL::serverPriority = 1;
  SL::ipSelect = 0;
  // The list has two servers, so index 5 names none. The selection starts at 0, which makes the
  // preferred index 1 distinguishable from no change at all.
  send(Cmd::AUTO_SERVER, P().i8(5).bytes());
  ASSERT_TRUE(pumpUntil([] { return SL::waitToLogin; }));
  EXPECT_EQ(SL::ipSelect, 1);
  EXPECT_EQ(shown(), Shown::ServerList);
  EXPECT_TRUE(client->waitForPeerClose());
}

// The canvas logs the instance out: the session is closed, the password
// forgotten and the login screen shown with the text.
void LoginAnswers::passwordChanged(const std::string& sent, const std::string& shownText) {
  // Starts without a login screen, so the one waited for below must have been made by the logout
  // itself.
  reset(Login::None);
  Rms::saveRMSString("acc", "tom");
  Rms::saveRMSString("pass", "secret");
  send(Cmd::PASSWORD_CHANGED, P().utf(sent).bytes());
  // The existence test comes first, because two absent screens would also compare equal. Once this
  // holds, the screen has been switched and its contents can be read.
  ASSERT_TRUE(pumpUntil([] { return GameCanvas::loginScr && GameCanvas::currentScreen == GameCanvas::loginScr; }));
  EXPECT_EQ(dialogText(), shownText);
  EXPECT_EQ(Rms::loadRMSString("pass"), "");
  // Only the password is forgotten. The user name stays in the field, so the player just has to
  // type the new password.
  EXPECT_EQ(GameCanvas::loginScr->tfUser->getText(), "tom");
  EXPECT_FALSE(AutoLogin::isEnabled);
  EXPECT_TRUE(client->waitForPeerClose());
}

TEST_F(LoginAnswers, APasswordChangedElsewhereLogsOutWithTheServersText) {
  passwordChanged("Đổi mật khẩu", "Đổi mật khẩu");
}

TEST_F(LoginAnswers, APasswordChangedElsewhereWithoutATextLogsOutWithTheBuiltInOne) {
  // With no text from the server, the dialog falls back to the client's own message, and the rest
  // of the logout is the same.
  passwordChanged("", "Mật khẩu tài khoản vừa được thay đổi. Vui lòng đăng nhập lại bằng mật khẩu mới!");
}

}  // namespace
}  // namespace dispatch
