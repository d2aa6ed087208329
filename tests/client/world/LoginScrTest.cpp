// The login screen: its records, the login request, the registration checks
// and the server-imposed login wait.
#include "client/world/LoginScr.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Rms.h"
#include "client/net/Controller.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/MsgDlg.h"
#include "client/world/Char.h"
#include "client/world/ServerListScreen.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestServer.h"

namespace {
using namespace CLIENT_NS;
using SL = ServerListScreen;

// Drives a login screen built directly in each test, with no engine or frame loop: the tests call
// perform, savePass, doLogin and update themselves. They then look at the stored records, the
// canvas's current screen and dialog, or the request the scripted server received. The screen
// reads its fields and the remember flag from the records as it is constructed, so a test saves
// records before make_shared. Session, canvas pointers, records and wait counter are shared
// statics, which is why SetUp and TearDown reset them. A test that connects calls useServer first.
class Login : public testing::Test {
 protected:
  void SetUp() override {
    Rms::clearAll();
    mResources::loadLanguague(0);
    // This entry's port is not the scripted server's; useServer sets the real address on
    // GameMidlet. Index 0 also matches the "userAo0" guest record used below.
    SL::parseServerList("Alpha:127.0.0.1:1:0,0,0");
    SL::ipSelect = 0;
    GameCanvas::currentDialog.reset();
    Char::isLoadingMap = false;
  }
  void TearDown() override {
    // The close comes before the events are cleared, so that an event it may raise does not reach
    // the next test.
    Session_ME::gI().close();
    Controller::clearConnectionEvents();
    GameCanvas::loginScr.reset();
    GameCanvas::serverScreen.reset();
    GameCanvas::currentScreen.reset();
    GameCanvas::currentDialog.reset();
    LoginScr::timeLogin = 0;
  }
  // The client pointed at a scripted server that keys every connection.
  void useServer() {
    server.setAutoKey(testsupport::KeySpec{});
    GameMidlet::IP = "127.0.0.1";
    GameMidlet::PORT = server.port();
  }
  struct LoginRequest {
    std::string user, pass, version;
    int type = -1;
  };
  // The login request (not-logged-in envelope, sub-command 0) of a connection.
  static std::optional<LoginRequest> loginOf(testsupport::TestServer::Client& client) {
    // Looks only at the one frame waitForFrame returns: another sub-command gives nullopt, with no
    // search through later frames.
    const auto frame = client.waitForFrame(-29);
    if (!frame) return std::nullopt;
    testsupport::PayloadReader r(frame->payload);
    if (r.i8() != 0) return std::nullopt;
    // The reads follow the wire order: three strings, then the type byte, 0 for an account and 1
    // for a guest.
    LoginRequest out;
    out.user = r.utf();
    out.pass = r.utf();
    out.version = r.utf();
    out.type = r.i8();
    // Bytes left over fail the test, but the request is still returned for the caller's own
    // checks.
    EXPECT_EQ(r.left(), 0u);
    return out;
  }

  // As a fixture member it outlives TearDown, so the session closes while the server still exists.
  testsupport::TestServer server;
};

TEST_F(Login, TheFieldsStartWithTheRememberedAccount) {
  Rms::saveRMSString("acc", "tester");
  Rms::saveRMSString("pass", "Secret Pw");
  auto login = std::make_shared<LoginScr>();
  EXPECT_EQ(login->tfUser->getText(), "tester");
  EXPECT_EQ(login->tfPass->getText(), "Secret Pw");
  EXPECT_TRUE(login->isCheck) << "no \"check\" record: remembering on";
  EXPECT_EQ(login->tfPass->getIputType(), TField::INPUT_TYPE_PASSWORD);
  EXPECT_EQ(login->left, login->cmdFogetPass);
  EXPECT_EQ(login->center, login->cmdOK);
  // The record holds 1 for on and 2 for off. Each value needs a new screen because the constructor
  // reads it.
  Rms::saveRMSInt("check", 2);
  EXPECT_FALSE(std::make_shared<LoginScr>()->isCheck);
  Rms::saveRMSInt("check", 1);
  EXPECT_TRUE(std::make_shared<LoginScr>()->isCheck);
}

// OK trims the account and keeps the password as typed; after a successful
// login remembering stores the account in lower case and the password as
// typed again, and not remembering forgets both.
TEST_F(Login, OkAndSavePassStoreTheAccount) {
  auto login = std::make_shared<LoginScr>();
  login->tfUser->setText("  Mixed.Case@Mail.com ");
  login->tfPass->setText(" Pass Word ");
  login->perform(2008, {});
  EXPECT_EQ(Rms::loadRMSString("acc"), "Mixed.Case@Mail.com");
  EXPECT_EQ(Rms::loadRMSString("pass"), " Pass Word ");
  EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen) << "back to the server list";
  EXPECT_FALSE(GameCanvas::loginScr);

  login->savePass();
  EXPECT_EQ(Rms::loadRMSInt("check"), 1);
  EXPECT_EQ(Rms::loadRMSString("acc"), "mixed.case@mail.com");
  EXPECT_EQ(Rms::loadRMSString("pass"), " Pass Word ");

  // Remembering was on by default, and this action turns it off. The next savePass must then empty
  // the records stored above, not just leave them alone.
  login->perform(2001, {});
  EXPECT_FALSE(login->isCheck);
  login->savePass();
  EXPECT_EQ(Rms::loadRMSInt("check"), 2);
  EXPECT_EQ(Rms::loadRMSString("acc"), "");
  EXPECT_EQ(Rms::loadRMSString("pass"), "");
}

TEST_F(Login, TheRegistrationChecksTheAccountInOrder) {
  struct Case {
    int8_t lang;
    std::string account, password;
    const std::string* problem;  // null: accepted
  };
  mResources::loadLanguague(0);
  // Copies taken in language 0, which must outlive the table because its rows point at them.
  const std::string userBlank = mResources::userBlank, passwordBlank = mResources::passwordBlank,
                    tooShort = mResources::accTooShort, phoneInvalid = mResources::phoneInvalid,
                    emailInvalid = mResources::emailInvalid;
  // Blank account comes first, then blank password, then length in characters, then the form. All
  // digits are judged as a phone number: 8 to 12 digits starting with 0 or 84, so "1212345678"
  // fails on its start alone. "someone" lacks the @ and "some@onemail" the dot.
  const Case cases[] = {
      {0, "", "", &userBlank},
      {0, "tester", "", &passwordBlank},
      {0, "abcd", "pw", &tooShort},
      {0, "ũũũũ", "pw", &tooShort},  // four characters in eight bytes
      {0, "0912345678", "pw", nullptr},
      {0, "84912345678", "pw", nullptr},
      {0, "09123456", "pw", nullptr},       // 8 digits
      {0, "091234567890", "pw", nullptr},   // 12 digits
      {0, "0912345", "pw", &phoneInvalid},  // 7 digits
      {0, "0912345678901", "pw", &phoneInvalid},
      {0, "1212345678", "pw", &phoneInvalid},
      {0, "someone@mail.com", "pw", nullptr},
      {0, "someone", "pw", &emailInvalid},
      {0, "some@onemail", "pw", &emailInvalid},
      {2, "0912345678", "pw", &emailInvalid},  // Indonesian: an e-mail address only
      {2, "a@b.cd", "pw", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account);
    // Only the language number changes and no texts are loaded, so the rows for language 2 still
    // expect the language 0 messages.
    mResources::language = c.lang;
    const auto problem = LoginScr::registrationProblem(c.account, c.password);
    if (c.problem) {
      EXPECT_EQ(problem, *c.problem);
    } else {
      // The message is evaluated only on failure, when problem does hold a value.
      EXPECT_FALSE(problem) << *problem;
    }
  }
}

TEST_F(Login, AnAcceptedRegistrationAsksForConfirmationWithTheMaskedPassword) {
  auto login = std::make_shared<LoginScr>();
  login->tfUser->setText("0912345678");
  login->tfPass->setText("hunter22");
  login->perform(2002, {});
  ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::msgdlg);
  const auto& dlg = *GameCanvas::msgdlg;
  ASSERT_TRUE(dlg.left && dlg.right);
  // The left command reports back to this login screen, while the right one only closes the
  // dialog.
  EXPECT_EQ(dlg.left->idAction, 4000);
  EXPECT_EQ(dlg.left->actionListener, login.get());
  EXPECT_EQ(dlg.right->idAction, GameCanvas::ACTION_CLOSE_DIALOG);
  std::string shown;
  for (const auto& row : dlg.info) shown += row + "\n";
  EXPECT_NE(shown.find("0912345678"), std::string::npos);
  EXPECT_NE(shown.find("********"), std::string::npos);
  EXPECT_EQ(shown.find("hunter22"), std::string::npos) << "the password is never shown";

  // Cleared so that the next assertion proves the second call opened a dialog itself. "abc" is
  // under the minimum length, and the password is still filled in.
  GameCanvas::currentDialog.reset();
  login->tfUser->setText("abc");
  login->perform(2002, {});
  ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::msgdlg);
  EXPECT_EQ(GameCanvas::msgdlg->center->idAction, GameCanvas::ACTION_CLOSE_DIALOG) << "an OK dialog";
}

TEST_F(Login, DoLoginSendsTheRememberedOrTheGuestAccount) {
  useServer();
  // An empty optional leaves that record unwritten, which differs from storing an empty string;
  // the last two rows show that both lead to the guest account.
  struct Case {
    const char* name;
    std::optional<std::string> acc, pass, guest;
    LoginRequest sent;
  };
  const Case cases[] = {
      {"remembered account", "tester", "Pass Word", "guest9", {"tester", "Pass Word", GameMidlet::VERSION, 0}},
      {"guest account of the chosen server", std::nullopt, "ignored", "guest9", {"guest9", "", GameMidlet::VERSION, 1}},
      {"empty account, guest", "", std::nullopt, "guest9", {"guest9", "", GameMidlet::VERSION, 1}},
  };
  // Each row makes its own connection, so the rows read clients 0, 1 and 2. This relies on the
  // close at the end of the loop body.
  size_t connection = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rms::clearAll();
    if (c.acc) Rms::saveRMSString("acc", *c.acc);
    if (c.pass) Rms::saveRMSString("pass", *c.pass);
    if (c.guest) Rms::saveRMSString("userAo0", *c.guest);
    auto login = std::make_shared<LoginScr>();
    login->doLogin();
    const auto sent = loginOf(server.client(connection++));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->user, c.sent.user);
    EXPECT_EQ(sent->pass, c.sent.pass);
    EXPECT_EQ(sent->version, c.sent.version);
    EXPECT_EQ(sent->type, c.sent.type);
    EXPECT_EQ(login->isLogin2, c.sent.type == 1);
    Session_ME::gI().close();
  }
}

TEST_F(Login, DoLoginWithoutAPasswordFocusesItsFieldAndSendsNothing) {
  useServer();
  Rms::saveRMSString("acc", "tester");
  Rms::saveRMSString("pass", "");
  auto login = std::make_shared<LoginScr>();
  login->doLogin();
  EXPECT_EQ(login->focus, 1);
  EXPECT_FALSE(Session_ME::gI().isConnected()) << "no connection, no request";
  // With "acc" gone and no guest record stored, the same screen has no account to fall back on.
  Rms::DeleteStorage("acc");
  login->doLogin();
  EXPECT_FALSE(Session_ME::gI().isConnected()) << "no account at all";
  EXPECT_EQ(server.clientCount(), 0u);
}

TEST_F(Login, TheServersLoginWaitCountsDownThenLogsInAgain) {
  testsupport::FakeClock clock;
  useServer();
  Rms::saveRMSString("acc", "tester");
  Rms::saveRMSString("pass", "pw");
  GameCanvas::loginScr = std::make_shared<LoginScr>();
  LoginScr& login = *GameCanvas::loginScr;
  LoginScr::timeLogin = 3;
  // The countdown is in seconds but this mark is in milliseconds, taken from the test's clock.
  LoginScr::lastTimeLogin = clock.utcMillis();
  login.update();
  EXPECT_TRUE(Char::isLoadingMap) << "the wait screen";
  // Each pair of updates, at 999 ms and at the full second, may take off exactly one: 3 becomes 2,
  // then 1.
  for (int second = 1; second <= 2; ++second) {
    clock.advance(999);
    login.update();
    clock.advance(1);
    login.update();
    EXPECT_EQ(LoginScr::timeLogin, 3 - second);
  }
  EXPECT_EQ(server.clientCount(), 0u);
  // The third second brings the counter from 1 to 0, and that same update sends the login without
  // any call to doLogin here.
  clock.advance(1000);
  login.update();
  EXPECT_EQ(LoginScr::timeLogin, 0);
  const auto sent = loginOf(server.client(0));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->user, "tester");
}

}  // namespace
