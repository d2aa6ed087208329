// The account screen as a player reaches it against the scripted world, at
// zoom 1: the server list's Accounts button opens it, logins are added by
// taps and typed keys, the chosen one's character name stands on the Play
// button, and Play logs in with its user name and password on the
// connection the choice opened. The import opens from the add dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Service.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/Panel.h"
#include "client/ui/TField.h"
#include "client/world/ServerListScreen.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/Strings.h"
#include "tests/client/world/ZoomOneFixture.h"
#include "tests/mod/support/WorkerHarness.h"

namespace {

using namespace CLIENT_NS;
using M = InGameAccountManager;

class AccountScreenRoad : public road::ZoomOneFixture {
 protected:
  void TearDown() override {
    harness.joinAll();
    M::accounts->clear();
    M::selectedAccountIndex = -1;
    M::SelectedServer.reset();
    M::isAddingAccount = M::isEditingAccount = M::isImportingAccounts = false;
    ZoomOneFixture::TearDown();
  }

  // The client's server list, with no saved login.
  void toServerList() {
    engine->loadSceneAdditive("ZAZU");
    ASSERT_TRUE(
        framesUntil([] { return GameCanvas::serverScreen && GameCanvas::currentScreen == GameCanvas::serverScreen; }));
    ASSERT_TRUE(server.waitForClients(1));
    M::accounts->clear();
    M::selectedAccountIndex = -1;
  }
  // The button the mod adds to the server list: not the screen's own.
  static std::shared_ptr<Command> accountsButton() {
    for (const auto& c : GameCanvas::serverScreen->cmd) {
      if (c->idAction == M::OpenAccountManager && c->actionListener == M::gI().get()) return c;
    }
    return nullptr;
  }
  static bool onAccountScreen() { return GameCanvas::currentScreen == M::gI(); }
  void tapField(const TField& f) {
    tap(f.x + f.width / 2, f.y + f.height / 2);
    ASSERT_TRUE(run([&] { return f.isFocused(); }, 10)) << "the field took no focus";
  }
  // A login added on the add dialog: the user name and the password typed
  // into their fields, the first listed server, then Save.
  void addLogin(const std::string& user, const std::string& password) {
    tap(*M::cmdAdd);
    ASSERT_TRUE(run([] { return M::isAddingAccount; }, 10)) << "no add dialog";
    tapField(*M::tfUser);
    keyboard(user);
    tapField(*M::tfPass);
    keyboard(password);
    EXPECT_EQ(M::tfUser->getText(), user);
    EXPECT_EQ(M::tfPass->getText(), password);
    tap(*M::finishInputAccount);
    ASSERT_TRUE(run([] { return !M::isAddingAccount; }, 10)) << "the dialog stays: " << dialogText();
  }
  // Taps row i of the account list and waits for the card to slide in.
  void highlightRow(int i) {
    const auto list = M::GetAccountsArea(false);
    tap(list.x + 20, list.y + i * M::ACCOUNT_HEIGHT + M::ACCOUNT_HEIGHT / 2);
    ASSERT_TRUE(run(
        [i] {
          return M::scrollableMenuAccounts->CurrentItemIndex() == i &&
                 M::currentAccountInfoX == GameCanvas::w - M::kCardWidth;
        },
        30))
        << "row " << i << " was not highlighted";
  }
  static std::vector<std::string> users() {
    std::vector<std::string> out;
    for (const auto& a : *M::accounts) out.push_back(a.Username);
    return out;
  }
  static std::string dialogText() {
    if (!GameCanvas::msgdlg || GameCanvas::currentDialog != GameCanvas::msgdlg) return "";
    std::string out;
    for (const auto& line : GameCanvas::msgdlg->info) out += (out.empty() ? "" : " ") + line;
    return out;
  }
  // The account screen opened from the server list, two logins added, the
  // second chosen; the world answers on the connection the choice opened.
  void chooseTheSecondOfTwo() {
    toServerList();
    ASSERT_FALSE(HasFatalFailure());
    const auto open = accountsButton();
    ASSERT_TRUE(open) << "no Accounts button on the server list";
    EXPECT_EQ(open->caption, Strings::accounts);
    tap(*open);
    ASSERT_TRUE(run([] { return onAccountScreen(); }, 10)) << "the button opened no account screen";
    addLogin("first@mail.vn", "pwone1");
    ASSERT_FALSE(HasFatalFailure());
    addLogin("second@mail.vn", "pwtwo2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(users(), (std::vector<std::string>{"first@mail.vn", "second@mail.vn"}));
    highlightRow(1);
    ASSERT_FALSE(HasFatalFailure());
    tap(*M::selectAccountToLogin);
    ASSERT_TRUE(run([] { return GameCanvas::currentScreen == GameCanvas::serverScreen; }, 10))
        << "choosing did not return to the server list";
    ASSERT_TRUE(server.waitForClients(2)) << "no new connection";
    world = std::make_unique<testsupport::GameWorldServer>(server.client(1), testsupport::World::sampleData(),
                                                           testsupport::World::sample());
  }

  modtest::WorkerHarness harness;
};

TEST_F(AccountScreenRoad, TheChosenLoginOfTwoAddedOnTheScreenIsTheOneTheWorldSees) {
  chooseTheSecondOfTwo();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(M::selectedAccountIndex, 1);
  // The login records hold stand-ins, never the password.
  EXPECT_EQ(Rms::loadRMSString("acc").value_or(""), M::kPlaceholderUser);
  EXPECT_EQ(Rms::loadRMSString("pass").value_or(""), M::kPlaceholderPassword);
  ASSERT_TRUE(run([] { return button(ServerListScreen::ACTION_PLAY) != nullptr; }));
  const auto play = button(ServerListScreen::ACTION_PLAY);
  EXPECT_EQ(play->caption, ServerListScreen::playCaption("second@mail.vn")) << "no character seen yet: its user";
  ASSERT_TRUE(accountsButton()) << "the server list keeps the Accounts button";

  tap(*play);
  ASSERT_TRUE(run([this] { return world->loggedIn(); })) << "no login";
  ASSERT_EQ(world->logins().size(), 1u);
  EXPECT_EQ(world->logins()[0].account, "second@mail.vn");
  EXPECT_EQ(world->logins()[0].password, "pwtwo2");
  EXPECT_FALSE(world->logins()[0].guest);
  EXPECT_TRUE(server.client(0).waitForPeerClose()) << "the list's first connection was closed";
  ASSERT_TRUE(run([] { return onGameScreen(); })) << "the world's map was not shown";
  EXPECT_NE((*M::accounts)[1].LastTimeLogin, Account::kNever);
  EXPECT_EQ((*M::accounts)[0].LastTimeLogin, Account::kNever);

  // Back on the server list after a drop, Play names the character the
  // login played.
  ASSERT_TRUE(run([] { return (*M::accounts)[1].Info.Name != CharacterInfo{}.Name; }, 400)) << "no snapshot";
  const std::string character = me().cName;
  world->drop();
  ASSERT_TRUE(run([] { return GameCanvas::currentScreen == GameCanvas::serverScreen; }, 300)) << "no server list";
  ASSERT_TRUE(button(ServerListScreen::ACTION_PLAY));
  EXPECT_EQ(button(ServerListScreen::ACTION_PLAY)->caption, ServerListScreen::playCaption(character));
}

TEST_F(AccountScreenRoad, TheToolStripNamesTheChosenLoginsServer) {
  chooseTheSecondOfTwo();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(run([] { return button(ServerListScreen::ACTION_PLAY) != nullptr; }));
  tap(*button(ServerListScreen::ACTION_PLAY));
  ASSERT_TRUE(run([] { return onGameScreen(); })) << "not in the world";
  openPanelTab(4);
  ASSERT_FALSE(HasFatalFailure());
  const Panel& p = *GameCanvas::panel;
  // The strip's third line, below the name and the power, with and without
  // the chosen login: the server's name is what differs.
  const auto thirdLine = [&] {
    frame();
    std::vector<uint32_t> px;
    for (int y = 28; y < 38; ++y) {
      for (int x = p.X + 60; x < p.X + 160; ++x) px.push_back(pixel(x, y) & 0xFFFFFF);
    }
    return px;
  };
  const auto withServer = thirdLine();
  M::selectedAccountIndex = -1;
  const auto without = thirdLine();
  int differ = 0;
  for (size_t i = 0; i < withServer.size(); ++i) differ += withServer[i] != without[i] ? 1 : 0;
  EXPECT_GT(differ, 20) << "no server line";
  M::selectedAccountIndex = 1;
  EXPECT_EQ(thirdLine(), withServer) << "the line is the chosen login's";
}

// The screen's own buttons stand clear of the host's tab switch: its close
// returns to the server list of this tab.
TEST_F(AccountScreenRoad, TheCloseButtonReturnsToTheServerListAndSwitchesNoTab) {
  toServerList();
  ASSERT_FALSE(HasFatalFailure());
  tap(*accountsButton());
  ASSERT_TRUE(run([] { return onAccountScreen(); }, 10));
  frame();
  ASSERT_EQ(Management::tab, TabType::Tab1);
  tap(*M::cmdCloseTop);
  ASSERT_TRUE(run([] { return GameCanvas::currentScreen == GameCanvas::serverScreen; }, 10)) << "the screen stays";
  EXPECT_EQ(Management::tab, TabType::Tab1) << "the tap switched tabs";
  tap(*accountsButton());
  ASSERT_TRUE(run([] { return onAccountScreen(); }, 10));
  tap(*M::cmdAdd);
  EXPECT_TRUE(run([] { return M::isAddingAccount; }, 10)) << "the add button took no tap";
  EXPECT_EQ(Management::tab, TabType::Tab1);
}

TEST_F(AccountScreenRoad, TheImportOpensFromTheAddDialogAndItsLoginJoinsTheList) {
  toServerList();
  ASSERT_FALSE(HasFatalFailure());
  tap(*accountsButton());
  ASSERT_TRUE(run([] { return onAccountScreen(); }, 10));
  tap(*M::cmdAdd);
  ASSERT_TRUE(run([] { return M::isAddingAccount; }, 10));
  tap(*M::cmdImport);
  ASSERT_TRUE(run([] { return M::isImportingAccounts; }, 10)) << "the add dialog's import image opened nothing";
  tapField(*M::tfInputDataImportAccounts);
  keyboard("bulk@mail.vn|pw-three|0");
  tapField(*M::tfInputRegexMatchLinesImportAccounts);
  keyboard("(.+)");
  tapField(*M::tfInputRegexMatchAccountInfoImportAccounts);
  keyboard("(.*)\\|(.*)\\|([0-9]*)");
  tap(*M::finishImportAccounts);
  ASSERT_TRUE(run([] { return !M::isImportingAccounts && !InfoDlg::isLock; }, 200)) << "the import did not end";
  EXPECT_EQ(dialogText(), "Successfully imported 1 accounts (100.00%), failed to import 0 accounts (0.00%)!");
  ASSERT_EQ(users(), std::vector<std::string>{"bulk@mail.vn"});
  EXPECT_EQ((*M::accounts)[0].Password, "pw-three");
  ASSERT_TRUE((*M::accounts)[0].server);
  EXPECT_EQ((*M::accounts)[0].server->index, 0);
}

}  // namespace
