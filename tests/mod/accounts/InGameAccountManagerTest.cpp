// The account manager over its two files on the test's data root: round
// trips, the selected-index file, unreadable files, the quick-play menu
// item, the character snapshot and the other client's saves.
#include "mod/accounts/InGameAccountManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Service.h"
#include "client/ui/InfoMe.h"
#include "client/ui/MsgDlg.h"
#include "client/world/ServerListScreen.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/ModMenuItemFunctionConfig.h"
#include "platform/GameError.h"
#include "platform/Time.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CLIENT_NS;
namespace fs = std::filesystem;
using testsupport::Bytes;
using testsupport::readFile;
using testsupport::writeFile;
using M = InGameAccountManager;

// Resolves a storage key to its file with the same escaping Rms uses, so the tests can read what
// the manager wrote and plant files for it to load without going through the manager.
fs::path fileOf(std::string_view key) { return Utils::dataPath() / Rms::escapeKey(key); }

std::string readText(const fs::path& path) {
  const Bytes b = readFile(path);
  return {b.begin(), b.end()};
}
void writeText(const fs::path& path, std::string_view text) { writeFile(path, Bytes(text.begin(), text.end())); }

// The default server is list index 0, the entry that SetUp also makes the current connection. Pass
// std::nullopt for a login that has no server.
Account account(std::string user, std::optional<Server> server = Server(0)) {
  Account a;
  a.Username = std::move(user);
  a.server = std::move(server);
  return a;
}

// The manager, the server list, the dialog and the clock are static state shared by the whole
// process, so the fixture puts them into a known state before each test and restores them
// afterwards.
class InGameAccountManagerTest : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    std::error_code ec;
    // The folder goes before the manager is reset, so neither files nor memory of an earlier test
    // remain. The error_code overload keeps a failed removal from throwing out of SetUp.
    fs::remove_all(Utils::dataPath(), ec);
    M::ResetState();
    Strings::LoadLanguage(0);
    ServerListScreen::ipSelect = 0;
    // The quick-play login is stored per server, under "userAo" followed by the server's index.
    // The tests use indexes 0 and 1.
    Rms::DeleteStorage("userAo0");
    Rms::DeleteStorage("userAo1");
    GameCanvas::currentDialog.reset();
    // Two listed servers, connected to the first.
    hosts_ = ServerListScreen::address;
    ports_ = ServerListScreen::port;
    ServerListScreen::address = {"10.0.0.1", "10.0.0.2"};
    ServerListScreen::port = {1001, 1002};
    // These equal entry 0 of the lists above, so a login made by account() with its default server
    // belongs to the current connection.
    GameEvents::currentHost = "10.0.0.1";
    GameEvents::currentPort = 1001;
  }
  void TearDown() override {
    M::ResetState();
    Rms::DeleteStorage("userAo0");
    Rms::DeleteStorage("userAo1");
    GameCanvas::currentDialog.reset();
    // Single tests change this flag, the time scale and the tick. They are reset here because a
    // failed ASSERT leaves a test before it could clean up itself.
    Utils::isOpenedByExternalAccountManager = false;
    platform::Time::reset();
    GameCanvas::gameTick = 0;
    ServerListScreen::address = hosts_;
    ServerListScreen::port = ports_;
    GameEvents::currentHost.clear();
    GameEvents::currentPort = 0;
    OwnCharFixture::TearDown();
  }
  std::vector<std::string> hosts_;
  std::vector<int16_t> ports_;
  // What the other client would leave in the accounts file.
  static void fileHolds(const std::vector<Account>& list) {
    auto j = nlohmann::ordered_json::array();
    for (const auto& a : list) j.push_back(a.ToJson());
    writeText(fileOf(M::kAccountsFile), j.dump());
  }
  static std::vector<std::string> users() {
    std::vector<std::string> out;
    for (const auto& a : *M::accounts) out.push_back(a.Username);
    return out;
  }
  // Reads the file itself and not the manager's list, so a test can tell what was saved from what
  // is in memory. Text that is not JSON makes the parse throw and the test fail.
  static std::vector<std::string> usersInFile() {
    std::vector<std::string> out;
    for (const auto& j : nlohmann::json::parse(readText(fileOf(M::kAccountsFile)))) out.push_back(j["username"]);
    return out;
  }
  // Returns text just when the message dialog is the one on show, so comparing it also proves that
  // the dialog is up. The dialog holds its text as separate lines, joined here with nothing
  // between them.
  std::string dialogText() const {
    if (!GameCanvas::msgdlg || GameCanvas::currentDialog != GameCanvas::msgdlg) return "";
    std::string out;
    for (const auto& line : GameCanvas::msgdlg->info) out += line;
    return out;
  }
};

// Saves logins with both forms of server, an index into the list and a name with address and port,
// then loads them into a reset manager, so that what is checked afterwards comes from the files.
TEST_F(InGameAccountManagerTest, BothFilesRoundTripAndTheSelectionChoosesTheServer) {
  M::accounts->push_back(account("a", Server(7)));
  M::accounts->push_back(account("b", Server("Far", "10.0.0.9", 80)));
  M::accounts->push_back(account("c", Server(2)));
  M::accounts->back().SetPassword("pw-c");
  M::selectedAccountIndex = 2;
  M::SaveDataAccounts();
  // The index is stored as eight bytes, lowest first: 2 becomes one byte of 2 and seven of zero.
  EXPECT_EQ(readFile(fileOf(M::kSelectedIndexFile)), (Bytes{2, 0, 0, 0, 0, 0, 0, 0}));
  const std::string text = readText(fileOf(M::kAccountsFile));
  EXPECT_EQ(text.find('\n'), std::string::npos) << "compact";
  EXPECT_EQ(text.find("pw-c"), std::string::npos) << "no clear password";
  // A listed server is saved as its index in a JSON text, not as a number. A custom one is saved
  // as name, host and port joined by colons.
  EXPECT_NE(text.find(R"("server":"7")"), std::string::npos);
  EXPECT_NE(text.find(R"("server":"Far:10.0.0.9:80")"), std::string::npos);

  M::ResetState();
  // Set away from 2, so the value checked below must come from the load.
  ServerListScreen::ipSelect = 0;
  const auto savedNames = ServerListScreen::nameServer;
  // Three names make server index 2 a position of the list during the load. The old names go back
  // before the first check, so a failing one cannot leave the short list behind.
  ServerListScreen::nameServer = {"s0", "s1", "s2"};
  M::LoadDataAccounts();
  ServerListScreen::nameServer = savedNames;
  EXPECT_EQ(users(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ((*M::accounts)[2].Password, "pw-c");
  EXPECT_EQ((*M::accounts)[1].server->name, "Far");
  EXPECT_EQ(M::selectedAccountIndex, 2);
  EXPECT_EQ(ServerListScreen::ipSelect, 2) << "the selected login's server is the chosen one";
  // The chosen server is also stored under "svselect", not just set in memory.
  EXPECT_EQ(Rms::loadRMSInt("svselect"), 2);
  ASSERT_TRUE(M::SelectedServer);
  EXPECT_EQ(M::SelectedServer->index, 2);

  M::ResetSelectedAccountIndex();
  EXPECT_EQ(M::SelectedAccount(), nullptr);
  // As a 64-bit integer, -1 is eight bytes of 0xFF. No save is called here, so the reset must have
  // written the file itself.
  EXPECT_EQ(readFile(fileOf(M::kSelectedIndexFile)), Bytes(8, 0xFF)) << "saved at once";
  EXPECT_EQ(usersInFile(), (std::vector<std::string>{"a", "b", "c"}));
}

// Each case loads a planted index file next to a list of two logins, so 0 and 1 are the positions
// that exist and anything else must end as -1.
TEST_F(InGameAccountManagerTest, TheIndexFileSelectsOnlyAPositionOfTheList) {
  struct Case {
    const char* name;
    std::optional<Bytes> file;
    int32_t selected;
  };
  // The bytes are read lowest first. 0xFB followed by seven 0xFF is -5, which is refused like the
  // 3 past the end. A file of four bytes is too short and counts as 0, which selects the first
  // login. The bytes 1,0,0,0,1,0,0,0 are 4294967297, and its low 32 bits give 1.
  const Case cases[] = {
      {"one", Bytes{1, 0, 0, 0, 0, 0, 0, 0}, 1},
      {"past the end", Bytes{3, 0, 0, 0, 0, 0, 0, 0}, -1},
      {"below -1", Bytes{0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -1},
      {"-1", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -1},
      {"four bytes read as 0", Bytes{1, 0, 0, 0}, 0},
      {"cut to 32 bits", Bytes{1, 0, 0, 0, 1, 0, 0, 0}, 1},
      {"no file", std::nullopt, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    M::ResetState();
    fileHolds({account("a"), account("b")});
    std::error_code ec;
    // The cases share one data folder, so the last case's index file has to go or "no file" would
    // read it.
    fs::remove(fileOf(M::kSelectedIndexFile), ec);
    if (c.file) writeFile(fileOf(M::kSelectedIndexFile), *c.file);
    M::LoadDataAccounts();
    EXPECT_EQ(M::selectedAccountIndex, c.selected);
    // SelectedAccount must agree with the index: null for -1, a login otherwise.
    EXPECT_EQ(M::SelectedAccount() != nullptr, c.selected != -1);
  }
}

TEST_F(InGameAccountManagerTest, AnUnreadableFileIsLoggedOnceCopiedAsideAndStartUpGoesOn) {
  struct Case {
    const char* name;
    Bytes file;
  };
  const auto text = [](std::string_view s) { return Bytes(s.begin(), s.end()); };
  // Every case carries the password "hunter2", which gives the log check below something to find.
  // In the last one the JSON structure is sound, but 0xC3 opens a two-byte UTF-8 character and
  // 0x28 cannot continue it.
  const Case cases[] = {
      {"cut short", text(R"([{"username":"keep","password":"hunter2","ser)")},
      {"not a list", text(R"({"username":"keep","password":"hunter2"})")},
      {"a number for the server", text(R"([{"username":"keep","password":"hunter2","server":5}])")},
      {"a port past 65535", text(R"([{"username":"keep","password":"hunter2","server":"N:h:70000"}])")},
      {"not UTF-8", Bytes{'[', '{', '"', 'u', 's', 'e', 'r', 'n', 'a', 'm', 'e', '"', ':', '"', 0xC3, 0x28, '"',
                          ',', '"', 'p', 'a', 's', 's', 'w', 'o', 'r', 'd', '"', ':', '"', 'h', 'u', 'n', 't', 'e',
                          'r', '2', '"', '}', ']'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    // An empty folder for each case lets the numbering of the copies start at 1 again.
    fs::remove_all(Utils::dataPath(), ec);
    M::ResetState();
    writeFile(fileOf(M::kAccountsFile), c.file);
    {
      // The capture ends with this block, so the single mention counted below belongs to the
      // start-up and not to the pauses that follow.
      testsupport::LogCapture log;
      EXPECT_NO_THROW(M::OnStart());
      int mentions = 0;
      for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << "the file's text is never logged";
        mentions += line.text.find("account file") != std::string::npos ? 1 : 0;
      }
      EXPECT_EQ(mentions, 1) << log.all();
    }
    EXPECT_TRUE(M::accounts->empty());
    EXPECT_TRUE(M::scrollableMenuAccounts) << "the start-up went on";
    M::accounts->push_back(account("new"));
    // This pause puts the new list in the place of the unreadable file, so by its end the old
    // bytes must stand in the copy numbered 1.
    M::OnCloseAndPause();
    const fs::path aside = fileOf(std::string(M::kUnreadableCopyPrefix) + "1");
    EXPECT_EQ(readFile(aside), c.file) << "kept as it was";
    EXPECT_EQ(usersInFile(), (std::vector<std::string>{"new"}));
    // The file is now one the manager wrote itself, so a second pause has nothing to set aside.
    M::OnCloseAndPause();
    EXPECT_FALSE(fs::exists(fileOf(std::string(M::kUnreadableCopyPrefix) + "2"))) << "copied once";
  }
}

TEST_F(InGameAccountManagerTest, NullEntriesAreSkippedAndAnOldPlainPasswordIsSavedSealed) {
  // The nulls stand on both sides of the entry, so skipping them must not shift or lose the login
  // between them.
  writeText(fileOf(M::kAccountsFile), R"([null,{"username":"old","password":"plain-pw","server":"0"},null])");
  M::LoadDataAccounts();
  ASSERT_EQ(users(), (std::vector<std::string>{"old"}));
  EXPECT_EQ((*M::accounts)[0].Password, "plain-pw");
  M::SaveDataAccounts();
  EXPECT_EQ(readText(fileOf(M::kAccountsFile)).find("plain-pw"), std::string::npos);
  // The manager is emptied before the second load, so the password compared below has to come out
  // of the sealed text in the file.
  M::ResetState();
  M::LoadDataAccounts();
  EXPECT_EQ((*M::accounts)[0].Password, "plain-pw") << "and opens again";

  // The manager still holds one login here, so an empty list afterwards shows that the load
  // replaced it.
  writeText(fileOf(M::kAccountsFile), "null");
  M::LoadDataAccounts();
  EXPECT_TRUE(M::accounts->empty()) << "a file of null is an empty list";
}

TEST_F(InGameAccountManagerTest, TheQuickPlayMenuItemIsDisabledWithItsReason) {
  // One item is made before the loop and asked again in every case, so its state and its reason
  // must be worked out at the moment of the call, not when the item is created.
  const auto item = M::AddUserAoMenuItem();
  EXPECT_EQ(item->ID, "AddUserAoToAccountManager");
  EXPECT_EQ(item->Title, Strings::addUserAoToAccountManagerTitle);
  struct Case {
    const char* name;
    bool external, selected;
    std::optional<std::string> userAo;
    std::optional<std::string> reason;  // nullopt: enabled
  };
  // The last case also has an account selected, yet expects the external manager's reason: that
  // check comes before the one for a selected account. A missing quick-play login and an empty one
  // give the same reason.
  const Case cases[] = {
      {"a quick-play login and nothing selected", false, false, "User5", std::nullopt},
      {"an account selected", false, true, "User5", Strings::inGameAccountManagerUnregisteredAccountAlreadyAdded + "!"},
      {"no quick-play login", false, false, std::nullopt, Strings::accountAlreadyRegistered + "!"},
      {"an empty quick-play login", false, false, "", Strings::accountAlreadyRegistered + "!"},
      {"driven by an external manager", true, true, "User5", Strings::openedByExternalAccountManager + "!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    M::ResetState();
    M::accounts->push_back(account("a"));
    M::selectedAccountIndex = c.selected ? 0 : -1;
    Utils::isOpenedByExternalAccountManager = c.external;
    // The cases share this record, so it is removed first. A case with nullopt then really has
    // none, while the empty text is stored as such.
    Rms::DeleteStorage("userAo0");
    if (c.userAo) Rms::saveRMSString("userAo0", *c.userAo);
    EXPECT_EQ(item->GetIsDisabled(), c.reason.has_value());
    if (c.reason) {
      EXPECT_EQ(item->GetDisabledReason(), *c.reason);
    }
  }
}

TEST_F(InGameAccountManagerTest, AddingTheQuickPlayLoginSelectsItAndSavesBothFiles) {
  // With server 1 chosen, the login must be read from "userAo1" and get server index 1. It also
  // lands at position 1 of the list, behind "a".
  ServerListScreen::ipSelect = 1;
  Rms::saveRMSString("userAo1", "User77");
  M::accounts->push_back(account("a"));
  M::AddUserAoToAccountManager();
  EXPECT_EQ(users(), (std::vector<std::string>{"a", "User77"}));
  EXPECT_EQ(M::selectedAccountIndex, 1);
  const Account& added = M::accounts->back();
  EXPECT_EQ(added.server->index, 1);
  EXPECT_EQ(added.Password, "");
  EXPECT_EQ(added.Type(), AccountType::Unregistered);
  // Adding the login stamps its last login time, which would otherwise be kNever.
  EXPECT_NE(added.LastTimeLogin, Account::kNever);
  EXPECT_EQ(usersInFile(), (std::vector<std::string>{"a", "User77"}));
  EXPECT_EQ(readFile(fileOf(M::kSelectedIndexFile)), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Rms::loadRMSString("userAo1"), "User77") << "the guest record stays, the one way back into it";
  ASSERT_TRUE(GameScr::info1);

  // Already in the list under another server: the dialog, nothing changes.
  M::selectedAccountIndex = -1;
  // The stored User77 belongs to server 1 and the new one would belong to server 0. With nothing
  // selected, the refusal can come from the user name alone.
  ServerListScreen::ipSelect = 0;
  Rms::saveRMSString("userAo0", "User77");
  // The whole text is kept, so the comparison at the end would show any change that a save made to
  // the file.
  const std::string before = readText(fileOf(M::kAccountsFile));
  M::AddUserAoToAccountManager();
  EXPECT_EQ(dialogText(), Strings::inGameAccountManagerUnregisteredAccountAlreadyAdded + "!");
  EXPECT_EQ(users(), (std::vector<std::string>{"a", "User77"}));
  EXPECT_EQ(readText(fileOf(M::kAccountsFile)), before);
}

TEST_F(InGameAccountManagerTest, TheSnapshotReachesOnlyTheSelectedLoginOfTheUserLoggedIn) {
  me().cName = "Hero";
  me().charID = 321;
  me().cgender = 2;
  me().cPower = 123'456;
  me().cHPFull = 900;
  me().cMPFull = 800;
  // Five billion does not fit in 32 bits, so this value would come out wrong if gold were narrowed
  // on its way into the account.
  me().xu = 5'000'000'000;
  me().luong = 7;
  me().luongKhoa = 9;
  me().havePet = false;
  // The login request sets the last login user, which the selected account's name is compared
  // with. Every case below depends on it, hence the ASSERT that follows.
  Service::gI().login("u1", "pw", "1", 0);
  ASSERT_EQ(Service::lastLoginUser(), "u1");

  struct Case {
    const char* name;
    Account selected;
    float scale;
    int tick;
    bool taken;
  };
  const Case cases[] = {
      {"tick 120", account("u1"), 1, 120, true},
      {"tick 90", account("u1"), 1, 90, false},
      {"tick 120 at time scale 2", account("u1"), 2, 120, true},
      {"tick 60 at time scale 2", account("u1"), 2, 60, false},
      {"another user's login", account("u2"), 1, 120, false},
      {"the list's other server", account("u1", Server(1)), 1, 120, false},
      {"a custom server at the connection's address", account("u1", Server("N", "10.0.0.1", 1001)), 1, 120, true},
      {"a custom server elsewhere", account("u1", Server("N", "10.0.0.1", 1002)), 1, 120, false},
      {"a login without a server", account("u1", std::nullopt), 1, 120, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    M::ResetState();
    M::accounts->push_back(c.selected);
    M::selectedAccountIndex = 0;
    platform::Time::setTimeScale(c.scale);
    GameCanvas::gameTick = c.tick;
    // The snapshot is reached through the game screen's update event, so the test covers the
    // manager's hook as well as its conditions.
    GameEvents::OnUpdateGameScr();
    const Account& a = M::accounts->front();
    // "unknown" is the name a fresh account starts with, so finding it means that no snapshot was
    // written.
    EXPECT_EQ(a.Info.Name, c.taken ? "Hero" : "unknown");
    if (c.taken) {
      EXPECT_EQ(a.Info.CharID, 321);
      EXPECT_EQ(a.Info.Gender, 2);
      EXPECT_EQ(a.Info.EXP, 123'456);
      EXPECT_EQ(a.Info.MaxHP, 900);
      EXPECT_EQ(a.Info.MaxMP, 800);
      EXPECT_EQ(a.Gold, 5'000'000'000);
      EXPECT_EQ(a.Gem, 7);
      EXPECT_EQ(a.Ruby, 9);
      EXPECT_FALSE(a.PetInfo);
    }
  }
  // A disciple whose skills have not arrived: its snapshot, class unknown.
  me().havePet = true;
  Char::myPetz()->cName = "Pupil";
  Char::myPetz()->arrPetSkill.clear();
  M::ResetState();
  M::accounts->push_back(account("u1"));
  M::selectedAccountIndex = 0;
  platform::Time::setTimeScale(1);
  GameCanvas::gameTick = 120;
  GameEvents::OnUpdateGameScr();
  ASSERT_TRUE(M::accounts->front().PetInfo);
  EXPECT_EQ(M::accounts->front().PetInfo->Name, "Pupil");
  EXPECT_EQ(M::accounts->front().PetInfo->Gender, -1);

  // Nothing selected: nothing to take.
  M::ResetState();
  M::accounts->push_back(account("u1"));
  // The tick is still 120 and the user still u1, so the missing selection is the one thing that
  // holds the snapshot back.
  GameEvents::OnUpdateGameScr();
  EXPECT_EQ(M::accounts->front().Info.Name, "unknown");
}

TEST_F(InGameAccountManagerTest, AfterTheOtherClientAddedAPauseKeepsBothAndCarriesThisSnapshot) {
  // Both clients read the same file of one login.
  fileHolds({account("u1")});
  M::LoadDataAccounts();
  // No index file exists, so the load selects nothing and the login is selected by hand.
  M::selectedAccountIndex = 0;
  me().cName = "Hero";
  me().cPower = 42;
  me().havePet = false;
  Service::gI().login("u1", "pw", "1", 0);
  platform::Time::setTimeScale(1);
  GameCanvas::gameTick = 120;
  GameEvents::OnUpdateGameScr();
  ASSERT_EQ(M::accounts->front().Info.Name, "Hero");

  // The other client adds a login and saves; then this one pauses.
  fileHolds({account("u1"), account("other")});
  // The file has changed since this client read it. The pause must take over the other client's
  // list and put its own snapshot on the login they share before it saves.
  M::OnCloseAndPause();
  EXPECT_EQ(usersInFile(), (std::vector<std::string>{"u1", "other"}));
  const auto saved = nlohmann::json::parse(readText(fileOf(M::kAccountsFile)));
  // The other client's file held u1 without a snapshot, so "Hero" can only come from this client's
  // memory.
  EXPECT_EQ(saved[0]["info"]["name"], "Hero") << "this client's snapshot carried over";
  EXPECT_EQ(saved[0]["info"]["exp"], 42);
  EXPECT_EQ(M::selectedAccountIndex, 0) << "still the same login";

  // The other client moves the login down: the selection follows it.
  fileHolds({account("other"), account("u1")});
  // The selection belongs to the login and not to its position: u1 moved from 0 to 1, and the
  // index must move with it.
  M::ReloadIfChanged();
  EXPECT_EQ(M::selectedAccountIndex, 1);
  // Removed there: nothing is selected.
  fileHolds({account("other")});
  M::ReloadIfChanged();
  EXPECT_EQ(M::selectedAccountIndex, -1);
}

TEST_F(InGameAccountManagerTest, AnEditSavedAfterTheOtherClientsSaveIsKept) {
  M::accounts->push_back(account("a"));
  M::accounts->push_back(account("b"));
  M::SaveDataAccounts();
  // The other client saves its list, then a login is removed here.
  fileHolds({account("a"), account("b"), account("c")});
  M::accounts->pop_back();
  // Unlike the pause, a direct save writes the list in memory as it stands. Memory holds a, the
  // file holds a, b and c, and the result is a alone.
  M::SaveDataAccounts();
  EXPECT_EQ(usersInFile(), std::vector<std::string>{"a"}) << "the removal was undone by a reload";
}

TEST_F(InGameAccountManagerTest, AFailingSaveIsAnErrorAndLeavesTheListAsItWas) {
  M::accounts->push_back(account("a"));
  fs::create_directories(Utils::dataPath());
  // A folder where the file goes: the save cannot replace it.
  fs::create_directories(fileOf(M::kAccountsFile) / "blocked");
  EXPECT_THROW(M::SaveDataAccounts(), GameError);
  EXPECT_EQ(users(), (std::vector<std::string>{"a"}));
  // At a pause or the closing: the failed save is one error line naming the
  // file and why (the read before it has its own warning), and on.
  testsupport::LogCapture log;
  // The same failure that SaveDataAccounts throws must be caught here, because a pause or a
  // closing has to run to its end.
  EXPECT_NO_THROW(M::OnCloseAndPause());
  std::vector<std::string> errors;
  for (const auto& line : log.lines()) {
    if (line.level == platform::Log::Level::Error) errors.push_back(line.text);
  }
  ASSERT_EQ(errors.size(), 1u) << log.all();
  // rfind with position 0 looks at the start of the line only and gives 0 when the line begins
  // with the text. The reason after the colon is left open.
  EXPECT_EQ(errors[0].rfind("settings: cannot save " + std::string(M::kAccountsFile) + ": ", 0), 0u) << errors[0];
  EXPECT_TRUE(fs::is_directory(fileOf(M::kAccountsFile) / "blocked")) << "what stood there stays";
}

}  // namespace
