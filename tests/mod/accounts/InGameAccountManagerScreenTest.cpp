// The account screen against the started client: shown with gI().switchToMe()
// (AccountScreenRoadTest opens it from the server list), driven through its
// commands, the key flags and typed keys, with the list file read back after
// each save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "client/core/CanvasKey.h"
#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "platform/Renderer.h"
#include "client/world/ServerListScreen.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/ComboBox.h"
#include "platform/Text.h"
#include "tests/client/support/Pointer.h"
#include "tests/mod/support/CanvasStatics.h"
#include "tests/mod/support/InstanceEngine.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/support/Colour.h"

namespace {

using namespace CLIENT_NS;
using M = InGameAccountManager;

// A login on a listed server, given by its index in the server names.
Account login(const std::string& user, const std::string& password, int server) {
  Account a;
  a.Username = user;
  a.SetPassword(password);
  a.server = Server(server);
  return a;
}

// Keeps the list's order, so comparing the names checks the order of the logins too.
std::vector<std::string> users(const std::vector<Account>& list) {
  std::vector<std::string> out;
  for (const auto& a : list) out.push_back(a.Username);
  return out;
}

// Each test starts on the account screen with three known servers, no logins, none selected and no
// dialog. The manager's state is static, so TearDown closes what a test left open and puts the
// server names back before the base ends the client.
class AccountScreenTest : public modtest::InstanceEngine {
 protected:
  void SetUp() override {
    InstanceEngine::SetUp();
    modtest::CanvasStatics::canvas(400, 240);
    // The started client is still on its splash: the fonts and the row
    // height come as the canvas would make them.
    if (!mFont::tahoma_8b) mFont::init();
    mScreen::ITEM_HEIGHT = mFont::tahoma_8b->getHeight() + 8;
    Strings::LoadLanguage(1);
    // Made when the client started, unless an earlier test of this process
    // reset the manager.
    if (!M::scrollableMenuAccounts) M::OnStart();
    // Three listed servers, whatever the client read.
    savedNames_ = ServerListScreen::nameServer;
    ServerListScreen::nameServer = {"Alpha", "Beta", "Gamma"};
    // Emptied whenever the server names are replaced, here and in TearDown, so that entries made
    // from other names are not kept.
    M::defaultServers.clear();
    M::accounts->clear();
    M::selectedAccountIndex = -1;
    GameCanvas::currentDialog.reset();
    M::gI()->switchToMe();
    ASSERT_EQ(GameCanvas::currentScreen, M::gI());
  }
  void TearDown() override {
    // A test that stops halfway leaves these static flags set, and its dialog would then take the
    // next test's keys.
    M::isImportingAccounts = M::isEditingCustomServer = false;
    InfoDlg::hide();
    GameCanvas::currentDialog.reset();
    GameCanvas::clearKeyPressed();
    ServerListScreen::nameServer = savedNames_;
    M::defaultServers.clear();
    InstanceEngine::TearDown();
  }

  modtest::CanvasStatics canvas;
  std::vector<std::string> savedNames_;

  static void perform(int action) { M::gI()->perform(action, {}); }
  // Sets the key flag and runs the screen's key handling once, as one frame with that key down.
  static void press(CanvasKey::Index k) {
    GameCanvas::keyPressed[k] = true;
    M::gI()->updateKey();
  }
  static void type(TField& field, const std::string& text) { field.setText(text); }
  // The message's wrapped lines are joined with single spaces, so the result compares with the
  // unwrapped text. It is empty when no dialog or another kind is current, so an empty string
  // stands for no message.
  static std::string dialogText() {
    if (!GameCanvas::msgdlg || GameCanvas::currentDialog != GameCanvas::msgdlg) return "";
    std::string out;
    for (const auto& line : GameCanvas::msgdlg->info) out += (out.empty() ? "" : " ") + line;
    return out;
  }
  // The custom entry stands last in the server list, after the listed servers.
  static int customEntry() { return static_cast<int>(M::selectServer->Items()->size()) - 1; }
  // The user names the list file holds now.
  static std::vector<std::string> saved() {
    std::vector<std::string> out;
    for (const auto& entry : nlohmann::json::parse(Utils::LoadDataString(M::kAccountsFile))) {
      out.push_back(entry.at("username").get<std::string>());
    }
    return out;
  }
  // Replaces the list and saves it, so memory and file agree before the test acts.
  void withAccounts(std::vector<Account> list) {
    *M::accounts = std::move(list);
    M::SaveDataAccounts();
  }
  // The highlighted row is the one the commands work on; -1 highlights none. It is separate from
  // selectedAccountIndex, the login chosen to play with.
  static void highlight(int row) { M::scrollableMenuAccounts->CurrentItemIndex(row); }
};

// Tab walks each dialog's fields in order, then leaves none focused, then
// starts again.
TEST_F(AccountScreenTest, TabWalksTheFieldsOfTheTopDialog) {
  struct Dialog {
    const char* name;
    std::function<void()> open;
    std::function<std::string()> focused;
  };
  // Names each focused field, joined with a plus, so two fields focused at once read as
  // "user+pass" and fail the comparison.
  const auto which = [](std::initializer_list<std::pair<const char*, bool>> parts) {
    std::string out;
    for (const auto& [name, on] : parts) {
      if (on) out += out.empty() ? name : std::string("+") + name;
    }
    return out.empty() ? std::string("none") : out;
  };
  const Dialog dialogs[] = {
      {"add", [] { perform(M::AddAccount); },
       [&] {
         return which({{"user", M::tfUser->isFocused()},
                       {"pass", M::tfPass->isFocused()},
                       {"server", M::selectServer->IsFocus}});
       }},
      {"custom server", [] { perform(M::EditCustomServer); },
       [&] {
         return which({{"name", M::tfCustomServerName->isFocused()},
                       {"address", M::tfCustomServerAddress->isFocused()},
                       {"port", M::tfCustomServerPort->isFocused()}});
       }},
      {"import", [] {
         // The custom server dialog of the row before is still open and would stay on top of the
         // import dialog.
         M::isEditingCustomServer = false;
         perform(M::ImportAccounts);
       },
       [&] {
         return which({{"data", M::tfInputDataImportAccounts->isFocused()},
                       {"lines", M::tfInputRegexMatchLinesImportAccounts->isFocused()},
                       {"info", M::tfInputRegexMatchAccountInfoImportAccounts->isFocused()}});
       }},
  };
  // Three fields and the state with none make a round of four, so the fifth Tab has to land on the
  // first field again.
  const std::vector<std::vector<std::string>> expected = {
      {"user", "pass", "server", "none", "user"},
      {"name", "address", "port", "none", "name"},
      {"data", "lines", "info", "none", "data"},
  };
  for (size_t d = 0; d < std::size(dialogs); ++d) {
    SCOPED_TRACE(dialogs[d].name);
    dialogs[d].open();
    EXPECT_EQ(dialogs[d].focused(), "none");
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
      press(CanvasKey::TAB);
      seen.push_back(dialogs[d].focused());
    }
    EXPECT_EQ(seen, expected[d]);
    EXPECT_FALSE(GameCanvas::keyPressed[CanvasKey::TAB]) << "the screen clears the keys";
  }
}

// Typed keys reach the focused field of the top dialog only.
TEST_F(AccountScreenTest, TypedKeysGoToTheFocusedField) {
  perform(M::AddAccount);
  // A new dialog has no focus, so one Tab puts it on the user name.
  press(CanvasKey::TAB);
  EXPECT_TRUE(M::gI()->typesIntoField());
  for (char c : std::string("ab1")) M::gI()->keyPress(c);
  EXPECT_EQ(M::tfUser->getText(), "ab1");
  EXPECT_EQ(M::tfPass->getText(), "");
  perform(M::CloseInputAccount);
  EXPECT_FALSE(M::gI()->typesIntoField());
}

TEST_F(AccountScreenTest, SavingALoginRefusesBadInputWithTheFirstFailure) {
  struct Case {
    const char* user;
    const char* password;
    int entry;  // -2: the custom entry
    std::string message;
  };
  std::string userBlank = mResources::userBlank;
  // The resource text may end in a full stop, while the refusal ends in an exclamation mark
  // instead.
  if (!userBlank.empty() && userBlank.back() == '.') userBlank.pop_back();
  // The checks run in the order user name, password, server: the first row fails all three and
  // gets only the first message. "User123" is accepted without a password, but "someone" is not.
  const Case cases[] = {
      {"", "", -1, userBlank + "!"},
      {"someone", "", 0, mResources::passwordBlank + "!"},
      {"someone", "pw", -1, Strings::inGameAccountManagerServerBlank + "!"},
      {"User123", "", 1, ""},
      {"someone", "pw", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + "/" + c.password + "/" + std::to_string(c.entry));
    GameCanvas::currentDialog.reset();
    // Accepted rows stay in the list for the rows after them, so each row is measured against the
    // size just before it.
    const auto before = M::accounts->size();
    perform(M::AddAccount);
    type(*M::tfUser, c.user);
    type(*M::tfPass, c.password);
    // An index of -1 means that no server is chosen.
    M::selectServer->SelectedIndex = c.entry;
    perform(M::FinishInputAccount);
    EXPECT_EQ(dialogText(), c.message);
    EXPECT_EQ(M::isAddingAccount, !c.message.empty()) << "a refusal leaves the dialog open";
    EXPECT_EQ(M::accounts->size(), before + (c.message.empty() ? 1 : 0));
  }
  EXPECT_EQ(saved(), (std::vector<std::string>{"User123", "someone"}));
}

// The custom server dialog's checks, then the login saved through it.
TEST_F(AccountScreenTest, TheCustomServerPortIsChecked) {
  // Both bounds are allowed values: the last row saves port 0, while 65536 and -1 are just outside
  // and are refused.
  const std::string outOfRange =
      platform::text::format(Strings::inputNumberOutOfRange, {"0", "65535"}) + "!";
  struct Case {
    const char* user;
    const char* name;
    const char* port;
    std::string message;
  };
  // Each row passes the checks of the rows before it and fails the next one. "User123" gets past
  // the name and port checks and is refused for its kind of account, which may not be on a custom
  // server.
  const Case cases[] = {
      {"someone", "", "1", Strings::inGameAccountManagerServerNameBlank + "!"},
      {"someone", "Home", "", Strings::inGameAccountManagerServerPortBlank + "!"},
      {"someone", "Home", "65536", outOfRange},
      {"someone", "Home", "-1", outOfRange},
      {"someone", "Home", "abc", Strings::inGameAccountManagerServerPortInvalid + "!"},
      {"User123", "Home", "0", Strings::inGameAccountManagerUnregisteredAccountMustBeOnOrvaneServer + "!"},
      {"someone", "Home", "0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + " port " + c.port);
    GameCanvas::currentDialog.reset();
    perform(M::AddAccount);
    type(*M::tfUser, c.user);
    type(*M::tfPass, std::string(c.user) == "User123" ? "" : "pw");
    M::selectServer->SelectedIndex = customEntry();
    perform(M::EditCustomServer);
    type(*M::tfCustomServerName, c.name);
    type(*M::tfCustomServerAddress, "127.0.0.1");
    type(*M::tfCustomServerPort, c.port);
    // Finishing this dialog also saves the login, so messages about the server and about the
    // account both come from this one command.
    perform(M::FinishEditCustomServer);
    EXPECT_EQ(dialogText(), c.message);
  }
  // Only the last row is saved. The test stops here on any other count, because front() on an
  // empty list is undefined.
  ASSERT_EQ(M::accounts->size(), 1u);
  const auto& server = M::accounts->front().server;
  ASSERT_TRUE(server && server->IsCustomIP());
  EXPECT_EQ(server->port, 0);
  EXPECT_EQ(saved(), (std::vector<std::string>{"someone"}));
}

// Editing: a changed server is stored even with the same user name and
// password; a custom server changed only in its name leaves the login.
TEST_F(AccountScreenTest, EditingStoresOnlyARealChange) {
  Account custom = login("c", "pw", 0);
  custom.server = Server("Old name", "10.0.0.1", 14445);
  // A marker: it survives while the stored login is left alone and falls back to 0 when a new one
  // takes its place.
  custom.Gold = 77;
  withAccounts({login("a", "pw", 0), custom});

  highlight(1);
  perform(M::EditAccount);
  EXPECT_EQ(M::selectServer->SelectedIndex, customEntry());
  ASSERT_TRUE(M::customServer);
  // The dialog edits its own copy of the server, so the new name reaches the stored login only if
  // the save decides to replace it.
  M::customServer->name = "New name";
  perform(M::FinishInputAccount);
  EXPECT_EQ((*M::accounts)[1].Gold, 77) << "unchanged: the login stays as it was";
  EXPECT_EQ((*M::accounts)[1].server->name, "Old name");

  perform(M::EditAccount);
  // Choosing a listed server in place of the custom one is a real change, although user name and
  // password stay the same.
  M::selectServer->SelectedIndex = 1;
  perform(M::FinishInputAccount);
  EXPECT_EQ((*M::accounts)[1].Username, "c");
  ASSERT_TRUE((*M::accounts)[1].server);
  EXPECT_FALSE((*M::accounts)[1].server->IsCustomIP());
  EXPECT_EQ((*M::accounts)[1].server->index, 1);
  EXPECT_EQ((*M::accounts)[1].Gold, 0) << "a new login starts from the defaults";
}

TEST_F(AccountScreenTest, DeletingAndMovingKeepHighlightAndSelection) {
  struct Case {
    const char* name;
    int rows, highlighted, selected, action;
    std::vector<std::string> list;
    int highlightAfter, selectedAfter;
  };
  // Highlight and selection follow their logins. Deleting row 2 of three takes both from 2 to 1;
  // deleting row 1 moves u2 from 2 up to 1, and the selection goes with it while the highlight
  // stays on row 1. Moving row 1 down swaps it with row 2 and takes both to 2. At either end, or
  // with no highlight, nothing changes.
  const Case cases[] = {
      {"the only login", 1, 0, 0, M::DeleteAccount, {}, -1, -1},
      {"the last of three, selected", 3, 2, 2, M::DeleteAccount, {"u0", "u1"}, 1, 1},
      {"a middle row, selection below", 3, 1, 2, M::DeleteAccount, {"u0", "u2"}, 1, 1},
      {"the first row up", 3, 0, 1, M::MoveAccountUp, {"u0", "u1", "u2"}, 0, 1},
      {"the last row down", 3, 2, 1, M::MoveAccountDown, {"u0", "u1", "u2"}, 2, 1},
      {"the selected row down", 3, 1, 1, M::MoveAccountDown, {"u0", "u2", "u1"}, 2, 2},
      {"nothing highlighted", 2, -1, 0, M::DeleteAccount, {"u0", "u1"}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Account> list;
    for (int i = 0; i < c.rows; ++i) list.push_back(login("u" + std::to_string(i), "pw", 0));
    withAccounts(std::move(list));
    M::selectedAccountIndex = c.selected;
    highlight(c.highlighted);
    // Deleting asks first, so the question is opened as a user would meet it. The delete must then
    // also close it, which the last check of the loop sees.
    if (c.action == M::DeleteAccount && c.highlighted != -1) {
      perform(M::ConfirmDeleteAccount);
      EXPECT_EQ(dialogText(), Strings::inGameAccountManagerConfirmDeleteAcc);
    }
    perform(c.action);
    EXPECT_EQ(users(*M::accounts), c.list);
    EXPECT_EQ(M::scrollableMenuAccounts->CurrentItemIndex(), c.highlightAfter);
    EXPECT_EQ(M::selectedAccountIndex, c.selectedAfter);
    EXPECT_EQ(saved(), c.list);
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
  }
}

TEST_F(AccountScreenTest, TheCardSlidesFiftyPixelsAnUpdate) {
  withAccounts({login("a", "pw", 0)});
  const int W = GameCanvas::w;
  ASSERT_EQ(M::currentAccountInfoX, W);
  highlight(0);
  std::vector<int> xs;
  for (int i = 0; i < 5; ++i) {
    M::gI()->update();
    xs.push_back(M::currentAccountInfoX);
  }
  // The card starts just off the right edge and stops when its 200 pixels are in. With a width of
  // 400 it stands at 350, 300, 250, 200 and then stays at 200.
  EXPECT_EQ(xs, (std::vector<int>{W - 50, W - 100, W - 150, W - 200, W - 200}));
  highlight(-1);
  M::gI()->update();
  // Without a highlight the card goes back out at the same pace: one update takes it from 200 to
  // 250.
  EXPECT_EQ(M::currentAccountInfoX, W - 150);
}

// Selecting writes the stand-ins the login hook replaces into the login
// records, for a quick-play login too, never the password, and leaves the
// screen with the login's server chosen for the next connection.
TEST_F(AccountScreenTest, SelectingWritesTheStandInsAndChoosesTheServer) {
  // The logins are on servers 1 and 2, so the server expected for each row below is row + 1.
  withAccounts({login("someone", "secret", 1), login("User77", "", 2)});
  const auto hosts = ServerListScreen::address;
  const auto ports = ServerListScreen::port;
  const auto languages = ServerListScreen::language;
  const int chosen = ServerListScreen::ipSelect;
  // Hosts, ports and languages are parallel lists, so each gets one entry for every listed name.
  ServerListScreen::address = {"10.0.0.1", "10.0.0.2", "10.0.0.3"};
  ServerListScreen::port = {1, 2, 3};
  ServerListScreen::language.assign(3, mResources::language);
  for (const int row : {0, 1}) {
    SCOPED_TRACE(row);
    // Removed first, so a record found afterwards could only have been written by this choice.
    Rms::DeleteStorage("userAo2");
    // Selecting leaves the account screen, so each pass has to show it again.
    M::gI()->switchToMe();
    highlight(row);
    perform(M::SelectAccountToLogin);
    EXPECT_EQ(M::selectedAccountIndex, row);
    // The records hold the plain words "acc" and "pass" for both logins; a missing record would
    // read as "?".
    EXPECT_EQ(Rms::loadRMSString("acc").value_or("?"), "acc");
    EXPECT_EQ(Rms::loadRMSString("pass").value_or("?"), "pass");
    EXPECT_FALSE(Rms::loadRMSString("userAo2")) << "no guest record is written";
    EXPECT_NE(GameCanvas::currentScreen, M::gI());
    EXPECT_FALSE(M::SelectedServer) << "the connection the choice opened took it";
    EXPECT_EQ(GameEvents::currentHost, ServerListScreen::address[static_cast<size_t>(row + 1)]);
    EXPECT_EQ(ServerListScreen::ipSelect, row + 1);
  }
  // The choices opened a connection, which is closed before the real server lists come back.
  Session_ME::gI().close();
  ServerListScreen::address = hosts;
  ServerListScreen::port = ports;
  ServerListScreen::language = languages;
  ServerListScreen::ipSelect = chosen;
}

// The main view with two logins, the second with a disciple and
// highlighted: rows in the list area, the card slid in with the master and
// disciple columns parted by a line.
TEST_F(AccountScreenTest, TheMainViewPaintsListRowsAndCard) {
  // At zoom 1 a pixel read from the renderer has the same coordinates as the screen's own layout.
  mGraphics::zoomLevel = 1;
  modtest::CanvasStatics::canvas(320, 240);
  Account withPet = login("b", "pw", 0);
  // An empty character is enough: its presence alone gives the card its second column.
  withPet.PetInfo = CharacterInfo{};
  withAccounts({login("a", "pw", 0), withPet});
  M::gI()->switchToMe();
  // Each read paints a whole new frame on black, so nothing from an earlier paint can be mistaken
  // for this one. The mask keeps the three colour bytes and drops the top one.
  const auto paintAndRead = [&](int x, int y) {
    engine->renderer().beginFrame();
    engine->renderer().clear({0, 0, 0, 255});
    mGraphics g;
    M::gI()->paint(g);
    g.reset();
    return engine->renderer().readPixel(x, y) & 0xFFFFFF;
  };
  const auto card = [&](int row) {
    highlight(row);
    // Four updates of 50 pixels bring the 200 pixel card fully in, from 320 to 120.
    for (int i = 0; i < 4; ++i) M::gI()->update();
    return M::currentAccountInfoX;
  };
  const int C = card(1);
  ASSERT_EQ(C, 320 - 200);
  const auto rows = M::GetAccountsArea(false);
  EXPECT_TRUE(testsupport::near(paintAndRead(rows.x + 5, rows.y + 10), 0xFFFFFFu)) << "row 0";
  EXPECT_TRUE(testsupport::near(paintAndRead(rows.x + 5, rows.y + M::ACCOUNT_HEIGHT + 10), 0xFFF9BDu)) << "row 1, highlighted";
  // There are two logins, so three row heights down is past the last row and shows the list's
  // background.
  EXPECT_TRUE(testsupport::near(paintAndRead(rows.x + 5, rows.y + 3 * M::ACCOUNT_HEIGHT), 0xD3A46Fu)) << "below the rows";
  const uint32_t parting = paintAndRead(C + 80, 130);
  EXPECT_FALSE(testsupport::near(parting, 0xFFFFFFu, 16)) << "the line between master and disciple";
  EXPECT_TRUE(testsupport::near(paintAndRead(C + 150, 130), 0xFFFFFFu)) << "the card's inner box";
  card(0);
  // The same pixel is read for the login without a disciple, which ties the line to the second
  // column and not to the card itself.
  EXPECT_TRUE(testsupport::near(paintAndRead(C + 80, 130), 0xFFFFFFu)) << "no disciple, no parting line";
}

// The import runs on a worker, so the harness joins it before the base TearDown clears the statics
// it works with.
class AccountImportScreenTest : public AccountScreenTest {
 protected:
  void TearDown() override {
    harness.joinAll();
    AccountScreenTest::TearDown();
  }
  // Runs the import through the dialog and plays frames until its result shows.
  std::string import(const std::string& data, const std::string& lines, const std::string& info) {
    perform(M::AddAccount);
    perform(M::ImportAccounts);
    type(*M::tfInputDataImportAccounts, data);
    type(*M::tfInputRegexMatchLinesImportAccounts, lines);
    type(*M::tfInputRegexMatchAccountInfoImportAccounts, info);
    perform(M::FinishImportAccounts);
    harness.joinAll();
    // The worker has ended, but its result waits in the main thread's queue, and the wait box goes
    // only when that queue is run. Refused input never opens the box, so the loop is skipped and
    // the refusal is returned at once.
    for (int i = 0; i < 50 && InfoDlg::isLock; ++i) MainThreadDispatcher::update();
    return dialogText();
  }
  modtest::WorkerHarness harness;
};

// Imported logins go after the highlighted row, last entry first; the
// result shows and the dialog closes.
TEST_F(AccountImportScreenTest, ImportedLoginsAppearInTheList) {
  withAccounts({login("r0", "pw", 0), login("r1", "pw", 0), login("r2", "pw", 0)});
  highlight(2);
  M::selectServer->SelectedIndex = 1;
  // The first pattern cuts the data into entries at each line end; the second takes user name,
  // password and server index from an entry, so "c|3|0" is user c with password 3 on server 0.
  const std::string result = import("a|1|0\nb|2|0\nc|3|0\n", "(.*?)\\r?\\n", "(.*)\\|(.*)\\|([0-9]*)");
  EXPECT_EQ(result, "Successfully imported 3 accounts (100.00%), failed to import 0 accounts (0.00%)!");
  // Each entry goes in directly after the highlighted row and pushes the earlier ones down: a,
  // then b a, then c b a.
  EXPECT_EQ(users(*M::accounts), (std::vector<std::string>{"r0", "r1", "r2", "c", "b", "a"}));
  EXPECT_EQ((*M::accounts)[3].Password, "3");
  EXPECT_FALSE(M::isImportingAccounts);
  EXPECT_FALSE(InfoDlg::isLock);
}

TEST_F(AccountImportScreenTest, RefusedInputStartsNothing) {
  struct Case {
    std::string data, lines, info, message;
  };
  // One row for each check: no data, a byte that is not valid text, one byte over the limit, and a
  // pattern that does not compile. The faulty pattern is nine characters long, so character 9 is
  // its end.
  const Case cases[] = {
      {"", "(.*)", "(.*)", Strings::inGameAccountManagerImportAccountsInputDataBlank + "!"},
      {"a\xff", "(.*)", "(.*)", Strings::inGameAccountManagerImportAccountsInputDataNotText + "!"},
      {std::string(AccountImport::kMaxDataBytes + 1, 'a'), "(.*)", "(.*)", "Data is too large: at most 8 MB!"},
      {"a|b", "(unclosed", "(.*)",
       Strings::inGameAccountManagerRegexMatchLines + ": missing closing parenthesis (at character 9)!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    GameCanvas::currentDialog.reset();
    EXPECT_EQ(import(c.data, c.lines, c.info), c.message);
    EXPECT_TRUE(M::isImportingAccounts) << "the dialog stays open";
    EXPECT_FALSE(InfoDlg::isLock);
    EXPECT_TRUE(M::accounts->empty());
    // A refusal keeps the dialog open, so it is closed here for the next row.
    perform(M::CloseImportAccounts);
  }
}

// While the import waits, a tap on the dialog's cancel, on its close image or
// the right soft key stops it: the entries read before the stop stay, the
// result says so and the dialog closes.
TEST_F(AccountImportScreenTest, TheWaitsCancelStopsTheImport) {
  // Presses and releases in the middle of the command and lets the screen handle it as in a frame.
  // The pointer is cleared afterwards so that the tap is not seen twice.
  const auto tap = [](const std::shared_ptr<Command>& c) {
    return [c] {
      M::gI()->update();
      const int x = c->x + c->w / 2, y = c->y + c->h / 2;
      pointer::press(x, y);
      pointer::release(x, y);
      M::gI()->updateKey();
      pointer::reset();
    };
  };
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"cancel", tap(M::cancelImportAccounts)},
      {"close image", tap(M::cmdCloseImport)},
      {"right soft key", [] { press(CanvasKey::RIGHT_SOFT); }},
  };
  for (const auto& [name, cancel] : ways) {
    SCOPED_TRACE(name);
    M::accounts->clear();
    GameCanvas::currentDialog.reset();
    // The import's work is held back, so the cancel is certain to come while the import still
    // counts as running.
    harness.hold = true;
    perform(M::AddAccount);
    perform(M::ImportAccounts);
    type(*M::tfInputDataImportAccounts, "a|1|0\nb|2|0\nc|3|0\n");
    type(*M::tfInputRegexMatchLinesImportAccounts, "(.*?)\\r?\\n");
    type(*M::tfInputRegexMatchAccountInfoImportAccounts, "(.*)\\|(.*)\\|([0-9]*)");
    perform(M::FinishImportAccounts);
    ASSERT_TRUE(InfoDlg::isLock);
    ASSERT_TRUE(M::IsImportRunning());
    // A second finish during a run must start nothing, so still only one piece of work is held.
    perform(M::FinishImportAccounts);
    EXPECT_EQ(harness.held.size(), 1u) << "one import at a time";
    cancel();
    EXPECT_TRUE(M::isImportingAccounts) << "the dialog waits for the run to end";
    // Cleared before the release, so the work runs on and is not held again.
    harness.hold = false;
    harness.release();
    harness.joinAll();
    // The end of the run is reported through the main thread's queue, so the queue is run again
    // and again until the wait box goes.
    ASSERT_TRUE(modtest::eventually([] {
      MainThreadDispatcher::update();
      return !InfoDlg::isLock;
    }));
    // Only entries that were read count: the run takes "a" and then sees the stop, so the result
    // is 1 of 1, or 100.00%, and not 1 of 3.
    EXPECT_EQ(dialogText(),
              "Import stopped. Successfully imported 1 accounts (100.00%), failed to import 0 accounts (0.00%)!");
    EXPECT_EQ(users(*M::accounts), std::vector<std::string>{"a"});
    EXPECT_EQ(saved(), std::vector<std::string>{"a"});
    EXPECT_FALSE(M::isImportingAccounts);
    EXPECT_FALSE(M::IsImportRunning());
  }
}

// A long run's logins stand after the highlighted row, last entry first,
// and the selection after them moves along.
TEST_F(AccountImportScreenTest, ManyLoginsGoInAfterTheHighlightedRowLastFirst) {
  withAccounts({login("r0", "pw", 0), login("r1", "pw", 0)});
  highlight(0);
  M::selectedAccountIndex = 1;
  std::string data;
  // With 5000 entries after r0, entry i ends at row 5000 - i: u4999 at 1 and u0 at 5000. The old
  // row 1 moves to 5001.
  for (int i = 0; i < 5000; ++i) data += "u" + std::to_string(i) + "|p|0\n";
  const std::string result = import(data, "(.*?)\\r?\\n", "(.*)\\|(.*)\\|([0-9]*)");
  EXPECT_EQ(result, "Successfully imported 5000 accounts (100.00%), failed to import 0 accounts (0.00%)!");
  ASSERT_EQ(M::accounts->size(), 5002u);
  EXPECT_EQ((*M::accounts)[0].Username, "r0");
  EXPECT_EQ((*M::accounts)[1].Username, "u4999");
  EXPECT_EQ((*M::accounts)[5000].Username, "u0");
  EXPECT_EQ((*M::accounts)[5001].Username, "r1");
  EXPECT_EQ(M::selectedAccountIndex, 5001) << "the selection moves with its login";
}

TEST_F(AccountImportScreenTest, ARunawayPatternEndsWithTheWaitBoxGone) {
  // The nested repeats can split the run of a's in a huge number of ways, and the b at the end
  // makes each of them fail. The run must still end, with its one entry counted as failed and no
  // login added.
  const std::string result = import(std::string(3000, 'a') + "b\n", "(.*?)\\r?\\n", "^(a+)+$()");
  EXPECT_EQ(result, "Successfully imported 0 accounts (0.00%), failed to import 1 accounts (100.00%)!");
  EXPECT_FALSE(InfoDlg::isLock);
  EXPECT_TRUE(M::accounts->empty());
}

}  // namespace
