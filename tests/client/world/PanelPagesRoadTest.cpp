// The panel's flag, achievement and top-up pages on the client's main road,
// headless against the scripted world at zoom 1: the tool list asks for the
// flags, the server's flag list opens the flag page and a chosen flag goes
// back; the server's achievements show as rows; the server's card request
// opens the top-up screen, whose back key returns to the game screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/Session_ME.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/ui/Panel.h"
#include "client/world/Archivement.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/text/mResources.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/core/Rms.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/TField.h"
#include "client/world/MoneyCharge.h"
#include "tests/client/world/WideWorldFixture.h"
#include "tests/support/Colour.h"
#include "tests/support/GameWorld.h"

namespace {
using namespace CLIENT_NS;
using testsupport::near;
using P = testsupport::PayloadWriter;

// The selected row (the first, with a keyboard).
constexpr uint32_t kSelectedRow = 0xF9FF4A;

class PanelPagesRoad : public road::WideWorldFixture {
 protected:
  // Centre of list row r of the panel.
  static std::pair<int, int> rowAt(int r) {
    const Panel& p = panel();
    return {p.xScroll + 60, p.yScroll + r * p.ITEM_HEIGHT + p.ITEM_HEIGHT / 2 - p.cmy};
  }
  bool rowColour(int r, uint32_t colour) {
    const auto [x, y] = rowAt(r);
    return near(pixel(x + 40, y) & 0xFFFFFF, colour, kBlend);
  }
};

TEST_F(PanelPagesRoad, TheFlagRowAsksForTheFlagsAndAChosenFlagGoesBack) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  // The tool tab (the last of five).
  openPanelTab(4);
  ASSERT_FALSE(HasFatalFailure());
  const int flagRow = me().havePet ? 4 : 3;
  const size_t before = sent(Cmd::CHANGE_FLAG).size();
  const auto [x, y] = rowAt(flagRow);
  tap(x, y);
  const auto ask = nextSent(Cmd::CHANGE_FLAG, before);
  ASSERT_TRUE(ask) << "no flag request";
  EXPECT_EQ(ask->payload, (testsupport::Bytes{0})) << "getFlag(0, -1)";

  // Two flags: none, and flag template 0 without options.
  world->send(Cmd::CHANGE_FLAG, P().i8(0).i8(2).i16(-1).i16(0).i8(0).bytes());
  ASSERT_TRUE(run([] { return panel().type == Panel::TYPE_FLAG && panel().isShow; }, 100));
  frames(25);
  EXPECT_EQ(panel().currentListLength, 2);
  EXPECT_TRUE(rowColour(0, kSelectedRow)) << std::hex << pixel(rowAt(0).first + 40, rowAt(0).second);
  EXPECT_TRUE(rowColour(1, kRow));
  EXPECT_FALSE(rowColour(2, kRow)) << "two rows only";

  const auto [fx, fy] = rowAt(1);
  const Menu& m = GameCanvas::menu;
  const size_t asked = sent(Cmd::CHANGE_FLAG).size();
  // The menu's BACK closes the menu only: the page and the connection stay.
  tap(fx, fy);
  ASSERT_TRUE(run([] { return GameCanvas::menu.showMenu; }, 30)) << "no flag menu";
  ASSERT_EQ(m.menuItems.size(), 2);
  EXPECT_EQ(m.menuItems.elementAt(1)->idAction, Panel::ACTION_FLAG_BACK);
  frames(15);  // the menu's tiles slide in
  tap(m.menuX + m.menuW + m.menuW / 2, m.menuY + m.menuH / 2);
  ASSERT_TRUE(run([] { return !GameCanvas::menu.showMenu; }, 30)) << "the menu stays";
  frames(10);
  EXPECT_TRUE(panel().isShow);
  EXPECT_EQ(panel().type, Panel::TYPE_FLAG);
  EXPECT_TRUE(Session_ME::gI().isConnected());
  EXPECT_EQ(sent(Cmd::CHANGE_FLAG).size(), asked);

  tap(fx, fy);
  ASSERT_TRUE(run([] { return GameCanvas::menu.showMenu; }, 30)) << "no flag menu";
  ASSERT_EQ(m.menuItems.elementAt(0)->idAction, Panel::ACTION_CHANGE_FLAG);
  frames(15);
  tap(m.menuX + m.menuW / 2, m.menuY + m.menuH / 2);
  const auto chosen = nextSent(Cmd::CHANGE_FLAG, asked);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->payload, (testsupport::Bytes{1, 1})) << "getFlag(1, row)";
  EXPECT_FALSE(panel().isShow) << "the panel closes at once";
  EXPECT_TRUE(onGameScreen());
}

// The tool list's change of account leaves the game for the login screen:
// at once for an account, after a Yes for a guest (whose character the
// change may lose), with empty fields.
class ChangeAccountRoad : public PanelPagesRoad, public testing::WithParamInterface<bool> {};

TEST_P(ChangeAccountRoad, LeavesTheGameForTheLoginScreen) {
  {
    const bool guest = GetParam();
    enterWorld();
    ASSERT_FALSE(HasFatalFailure());
    if (guest) {
      Rms::saveRMSString("acc", "");
      Rms::saveRMSString("userAo" + std::to_string(ServerListScreen::ipSelect), "guest7");
    }
    openPanelTab(4);
    ASSERT_FALSE(HasFatalFailure());
    const int changeRow = (me().havePet ? 4 : 3) + 5;  // flag, zone, world chat, account, options, change
    const auto [x, y] = rowAt(changeRow);
    tap(x, y);
    if (guest) {
      ASSERT_TRUE(run([] { return GameCanvas::currentDialog == GameCanvas::msgdlg; }, 60)) << "no question";
      ASSERT_TRUE(GameCanvas::msgdlg->left);
      EXPECT_EQ(GameCanvas::msgdlg->left->caption, mResources::YES);
      tap(*GameCanvas::msgdlg->left);
    }
    ASSERT_TRUE(run([] { return GameCanvas::loginScr && GameCanvas::currentScreen == GameCanvas::loginScr; }, 100))
        << "still on the game screen";
    EXPECT_FALSE(Session_ME::gI().isConnected());
    EXPECT_FALSE(GameCanvas::currentDialog);
    if (guest) {  // an account's login screen offers the remembered account
      EXPECT_EQ(GameCanvas::loginScr->tfUser->getText(), "");
      EXPECT_EQ(GameCanvas::loginScr->tfPass->getText(), "");
    }
  }
}
INSTANTIATE_TEST_SUITE_P(AccountOrGuest, ChangeAccountRoad, testing::Bool(),
                         [](const auto& info) { return info.param ? "Guest" : "Account"; });

TEST_F(PanelPagesRoad, TheServersAchievementsShowAsRows) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  world->send(Cmd::ARCHIVEMENT, P().i8(0)
                                    .i8(3)
                                    .utf("Kill 10 monsters").utf("Reward").i16(5).boolean(true).boolean(false)
                                    .utf("Reach level 5").utf("Reward").i16(10).boolean(false).boolean(false)
                                    .utf("Join a clan").utf("Reward").i16(20).boolean(true).boolean(true)
                                    .bytes());
  ASSERT_TRUE(run([] { return panel().type == Panel::TYPE_ARCHIVEMENT && panel().isShow; }, 100));
  frames(25);
  ASSERT_EQ(me().arrArchive.size(), 3u);
  EXPECT_EQ(me().arrArchive[0]->info1, "Kill 10 monsters");
  EXPECT_TRUE(me().arrArchive[2]->isRecieve);
  EXPECT_EQ(panel().currentListLength, 3);
  EXPECT_TRUE(rowColour(0, kSelectedRow));
  EXPECT_TRUE(rowColour(2, kRow));
  EXPECT_FALSE(rowColour(3, kRow));

  // A list cut short is skipped: the shown rows stay.
  world->send(Cmd::ARCHIVEMENT, P().i8(0).i8(4).utf("Only one").bytes());
  frames(10);
  EXPECT_EQ(me().arrArchive.size(), 3u);
  EXPECT_EQ(panel().currentListLength, 3);
}

TEST_F(PanelPagesRoad, ATaskTheServerClearsLeavesTheTaskTabToTheNextTask) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  // Task 3 at its first of two steps.
  P task;
  task.i16(3).i8(0).utf("Đi săn").utf("Săn quái");
  task.i8(2).utf("Gặp ông già").i8(0).i16(0).utf("").utf("Diệt 5 quái").i8(0).i16(0).utf("");
  task.i16(0).i16(1).i16(5);
  world->send(Cmd::TASK_GET, task.bytes());
  ASSERT_TRUE(run([] { return me().taskMaint != nullptr; }, 100)) << "no task";
  openPanelTab(0);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(panel().currentListLength, 2) << "one row a step";
  press(platform::KeyCode::F2);
  ASSERT_TRUE(run([] { return !panel().isShow; }, 60)) << "the panel stays";

  world->send(Cmd::NOT_MAP, testsupport::notMap(Cmd::CLEAR_TASK, {}));
  ASSERT_TRUE(run([] { return me().taskMaint == nullptr; }, 100)) << "the task stays";
  openPanelTab(0);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(panel().currentListLength, 1) << "the next task's row alone";
  const auto [x, y] = rowAt(0);
  tap(x, y);
  ASSERT_TRUE(run([] { return panel().cp != nullptr; }, 30)) << "no detail";
  ASSERT_FALSE(panel().cp->says.empty());
  EXPECT_NE(panel().cp->says[0].find("NHIỆM VỤ TIẾP THEO"), std::string::npos) << panel().cp->says[0];
}

TEST_F(PanelPagesRoad, TheCardRequestShowsTheTopUpScreenAndBackReturnsToTheGame) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  world->send(Cmd::NOT_MAP, P().i8(Cmd::INPUT_CARD).bytes());
  ASSERT_TRUE(run([] { return MoneyCharge::instance && GameCanvas::currentScreen == MoneyCharge::instance; }, 100));
  frames(3);
  EXPECT_FALSE(near(pixel(GameCanvas::w / 2, 40) & 0xFFFFFF, 0x102030, kBlend) &&
               near(pixel(GameCanvas::w / 2 + 1, 30) & 0xFFFFFF, 0x102030, kBlend) &&
               near(pixel(GameCanvas::w / 2 - 10, 32) & 0xFFFFFF, 0x102030, kBlend))
      << "the caption";
  EXPECT_TRUE(near(pixel(5, 40) & 0xFFFFFF, 0x102030, kBlend)) << "the screen's background";
  press(platform::KeyCode::F2);
  ASSERT_TRUE(run([] { return onGameScreen(); }, 30)) << "back leaves the top-up screen";
}

}  // namespace
