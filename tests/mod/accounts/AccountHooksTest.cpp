// The account hooks on the login road, case by case: what the login request
// and the main connection become for each kind of selection (and for an
// external manager), and the tool list's registration entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Rms.h"
#include "client/text/mResources.h"
#include "client/ui/Panel.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/SoundMn.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/automation/SetDo.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CLIENT_NS;
using M = InGameAccountManager;
using SL = ServerListScreen;

// The password goes in through SetPassword, as in the application, not by writing the field. The
// server is optional because a saved login may have none.
Account login(const std::string& user, const std::string& password, std::optional<Server> server) {
  Account a;
  a.Username = user;
  a.SetPassword(password);
  a.server = std::move(server);
  return a;
}

class AccountHooks : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of SetUp. The folder is emptied
    // before the state is reset, so files of an earlier test are gone by then.
    std::filesystem::remove_all(Utils::dataPath(), ec);
    M::ResetState();
    saved_ = {SL::nameServer, SL::address, SL::port, SL::language, SL::ipSelect, GameMidlet::IP, GameMidlet::PORT};
    SL::nameServer = {"Alpha", "Beta"};
    SL::address = {"10.0.0.1", "10.0.0.2"};
    SL::port = {1001, 1002};
    SL::language = {mResources::language, mResources::language};
    SL::ipSelect = 0;
    for (const char* r : {"acc", "pass", "userAo0", "userAo1", "svselect"}) Rms::DeleteStorage(r);
  }
  void TearDown() override {
    M::ResetState();
    SetDo::Reset();
    Utils::isOpenedByExternalAccountManager = false;
    Utils::username.clear();
    Utils::password.clear();
    Utils::server = nullptr;
    GameEvents::currentHost.clear();
    GameEvents::currentPort = 0;
    GameCanvas::isEmailVerified = false;
    SL::nameServer = saved_.names;
    SL::address = saved_.hosts;
    SL::port = saved_.ports;
    SL::language = saved_.langs;
    SL::ipSelect = saved_.ipSelect;
    GameMidlet::IP = saved_.ip;
    GameMidlet::PORT = saved_.port;
    for (const char* r : {"acc", "pass", "userAo0", "userAo1", "svselect"}) Rms::DeleteStorage(r);
    OwnCharFixture::TearDown();
  }
  // Makes the given login the whole list and selects it, so index 0 means "still selected" in the
  // checks. It leaves M::SelectedServer alone; the connection test sets that itself.
  static void select(Account a) {
    M::accounts->clear();
    M::accounts->push_back(std::move(a));
    M::selectedAccountIndex = 0;
  }

 private:
  // SetUp fills this by position, so the field order has to match its brace list. Names and hosts
  // have the same type, and swapping them would still compile.
  struct Saved {
    std::vector<std::string> names, hosts;
    std::vector<int16_t> ports;
    std::vector<int8_t> langs;
    int ipSelect;
    std::string ip;
    int port;
  } saved_;
};

TEST_F(AccountHooks, TheLoginRequestTakesTheSelectedLoginInPlaceOfThePlaceholders) {
  const Account registered = login("reg@mail.vn", "pw-reg", Server(0));
  const Account quickPlay = login("User55", "", Server(1));
  struct Case {
    const char* what;
    std::optional<Account> selected;
    std::string user, password;
    int8_t type;
    std::string sentUser, sentPassword;
    int8_t sentType;
    // keepsSelection expects index 0 afterwards, otherwise -1, which is also the value when
    // nothing was selected. stamped expects a login time set on the list's entry, and
    // emptiesRecords expects both "acc" and "pass" to be gone.
    bool keepsSelection, stamped, emptiesRecords;
  };
  const Case cases[] = {
      {"no selection", std::nullopt, "bob", "pw", 0, "bob", "pw", 0, false, false, false},
      {"the placeholders", registered, "acc", "pass", 0, "reg@mail.vn", "pw-reg", 0, true, true, false},
      {"emptied records", registered, "", "", 0, "reg@mail.vn", "pw-reg", 0, true, true, false},
      {"the selected user typed with a new password", registered, "reg@mail.vn", "fixed", 0, "reg@mail.vn",
       "fixed", 0, true, true, false},
      {"another user typed", registered, "bob", "pw", 0, "bob", "pw", 0, false, false, false},
      {"a quick-play login through the placeholders", quickPlay, "acc", "pass", 0, "User55", "", 1, true, true,
       false},
      {"the selected quick-play login through its guest record", quickPlay, "User55", "", 1, "User55", "", 1, true,
       true, false},
      {"a new guest", registered, "User9", "", 1, "User9", "", 1, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts anew: an earlier one may have dropped the selection, stamped the login or,
    // for a new guest, deleted the records that are written again below.
    M::ResetState();
    if (c.selected) select(*c.selected);
    Rms::saveRMSString("acc", "acc");
    Rms::saveRMSString("pass", "pass");
    Rms::saveRMSString("userAo1", "User55");
    std::string user = c.user, password = c.password;
    int8_t type = c.type;
    GameEvents::OnLogin(user, password, type);
    EXPECT_EQ(user, c.sentUser);
    EXPECT_EQ(password, c.sentPassword);
    EXPECT_EQ(type, c.sentType);
    EXPECT_EQ(M::selectedAccountIndex, c.keepsSelection ? 0 : -1);
    if (c.selected) {
      // Dropping the selection must not remove the login from the list. The size is asserted first
      // because front() on an empty list is undefined.
      ASSERT_EQ(M::accounts->size(), 1u);
      EXPECT_EQ(M::accounts->front().LastTimeLogin != Account::kNever, c.stamped);
    }
    if (c.selected && !c.keepsSelection) {
      EXPECT_EQ(Utils::LoadDataLong(M::kSelectedIndexFile), -1) << "the dropped selection is saved";
    }
    EXPECT_EQ(Rms::loadRMSString("acc").has_value(), !c.emptiesRecords);
    EXPECT_EQ(Rms::loadRMSString("pass").has_value(), !c.emptiesRecords);
  }
  // A quick-play login from the list no longer needs the client's own
  // record of it.
  M::ResetState();
  // select takes a copy, so the login times stamped during the loop never reached quickPlay or
  // registered.
  select(quickPlay);
  Rms::saveRMSString("userAo1", "User55");
  std::string user = "acc", password = "pass";
  int8_t type = 0;
  GameEvents::OnLogin(user, password, type);
  EXPECT_FALSE(Rms::loadRMSString("userAo1"));

  // An external manager's login takes the place of any.
  Utils::isOpenedByExternalAccountManager = true;
  Utils::username = "linked";
  Utils::password = "linked-pw";
  // A login is selected here so that the manager's name and password have to win over it.
  select(registered);
  user = "acc";
  password = "pass";
  type = 0;
  GameEvents::OnLogin(user, password, type);
  EXPECT_EQ(user, "linked");
  EXPECT_EQ(password, "linked-pw");
  EXPECT_EQ(M::accounts->front().LastTimeLogin, Account::kNever) << "the list is not the manager's";
}

TEST_F(AccountHooks, TheConnectionTakesTheChosenServerOnceAndRecordsWhereItWent) {
  struct Case {
    const char* what;
    bool selected;
    std::optional<Server> chosen;
    std::string host;
    uint16_t port;
    int ipSelect;
    std::string serverName;
    int svselect = -1;  // the stored choice; -1 none
    bool warns = false;
  };
  const Case cases[] = {
      {"nothing chosen", true, std::nullopt, "192.168.0.5", 14445, 0, "before"},
      {"a listed server", true, Server(1), "10.0.0.2", 1002, 1, "Beta", 1},
      {"a custom server", true, Server("Far", "far.example", 7000), "far.example", 7000, 0, "Far"},
      {"an index outside the list", true, Server(5), "192.168.0.5", 14445, 0, "before", -1, true},
      {"a chosen server without a selected login", false, Server(1), "192.168.0.5", 14445, 0, "before"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    M::ResetState();
    if (c.selected) select(login("u", "p", c.chosen));
    // The choice is held apart from the account's own server. The last case sets it with no login
    // selected, which shows that the choice alone does not move the connection.
    M::SelectedServer = c.chosen;
    SL::ipSelect = 0;
    Rms::DeleteStorage("svselect");
    LoginScr::serverName = "before";
    GameMidlet::IP = "192.168.0.5";
    GameMidlet::PORT = 14445;
    std::string host = GameMidlet::IP;
    uint16_t port = 14445;
    testsupport::LogCapture log;
    GameEvents::OnSessionConnecting(host, port);
    EXPECT_EQ(host, c.host);
    EXPECT_EQ(port, c.port);
    EXPECT_EQ(GameEvents::currentHost, c.host) << "recorded";
    EXPECT_EQ(GameEvents::currentPort, c.port);
    EXPECT_EQ(SL::ipSelect, c.ipSelect);
    EXPECT_EQ(LoginScr::serverName, c.serverName);
    EXPECT_EQ(GameMidlet::IP, c.host) << "later connections go there too";
    EXPECT_EQ(GameMidlet::PORT, c.port);
    // A choice is used up even when it cannot be followed: Server(5) is gone after the call
    // although the address stayed. Without a selected login it stays in place.
    EXPECT_EQ(M::SelectedServer.has_value(), c.chosen && !c.selected) << "taken once";
    EXPECT_EQ(Rms::loadRMSInt("svselect"), c.svselect);
    EXPECT_EQ(log.contains("not in the server list"), c.warns);
  }
  // The next connection goes where the list's target now is.
  std::string host = GameMidlet::IP;
  uint16_t port = 14445;
  GameEvents::OnSessionConnecting(host, port);
  EXPECT_EQ(host, "192.168.0.5");

  // An external manager's server, when it gave a usable one.
  Utils::isOpenedByExternalAccountManager = true;
  // The port may be a number or a text of digits. 70000 is past 65535 and is refused rather than
  // cut to 16 bits (4464), and the valid ip beside it is then not used either: host and port
  // change together or not at all.
  const struct {
    nlohmann::json server;
    std::string host;
    uint16_t port;
  } external[] = {
      {{{"ip", "1.2.3.4"}, {"port", 99}}, "1.2.3.4", 99},
      {{{"ip", "1.2.3.4"}, {"port", "98"}}, "1.2.3.4", 98},
      {{{"ip", "1.2.3.4"}, {"port", 70000}}, "h", 5},
      {{{"port", 99}}, "h", 5},
      {nullptr, "h", 5},
  };
  for (const auto& e : external) {
    Utils::server = e.server;
    // Refilled on each round, since the hook writes through both. Otherwise a refused server would
    // show the previous round's address.
    host = "h";
    port = 5;
    GameEvents::OnSessionConnecting(host, port);
    EXPECT_EQ(host, e.host) << e.server.dump();
    EXPECT_EQ(port, e.port) << e.server.dump();
  }
}

TEST_F(AccountHooks, TheToolListOffersTheRegistrationToASelectedQuickPlayLogin) {
  // The tool list of an unverified login has the entry; a verified one's
  // has it only from the hook.
  const auto entries = [] {
    // The list is built by this call, so its size is read only afterwards, and anew for each
    // check.
    SoundMn::gI().getSoundOption();
    return Panel::strTool.size();
  };
  GameCanvas::isEmailVerified = false;
  // The size for an unverified login is the yardstick: a verified login's list reaches it only if
  // the hook adds its entry. It has to be measured before the flag is turned on.
  const size_t withEntry = entries();
  GameCanvas::isEmailVerified = true;
  const auto offered = [&] { return entries() == withEntry; };
  EXPECT_FALSE(offered()) << "a verified login, nothing selected";
  select(login("reg@mail.vn", "pw", Server(0)));
  EXPECT_FALSE(offered()) << "a registered login";
  // An empty password, a name of "User" and digits, and a listed server make this a quick-play
  // login; the one above has a password.
  select(login("User55", "", Server(0)));
  EXPECT_TRUE(offered()) << "a quick-play login";
  // The quick-play login is still selected, so only this flag can take the entry away.
  Utils::isOpenedByExternalAccountManager = true;
  EXPECT_FALSE(offered()) << "the external manager's client has no list";
}

}  // namespace
