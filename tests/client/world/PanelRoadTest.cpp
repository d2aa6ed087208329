// The panel on the client's main road, run headless against the scripted
// world at zoom 1, wide enough for two panels: the game screen's menu opens the
// main page with the bag the server sent, a tap on an item shows its menu
// and detail, the chest opens the bag beside it, and the client-switch
// button works over an open panel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Cmd.h"
#include "client/ui/Menu.h"
#include "client/ui/Panel.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "tests/client/world/WideWorldFixture.h"
#include "tests/support/Colour.h"
#include "tests/support/GameWorld.h"

namespace {
using namespace CLIENT_NS;
using testsupport::near;
using P = testsupport::PayloadWriter;

class PanelRoad : public road::WideWorldFixture {
 protected:
  // The game screen's menu key (the left soft key), then the bag tab.
  void openBag() {
    tap(20, GameCanvas::h - 10);
    ASSERT_TRUE(run([] { return panel().isShow; }, 50)) << "the menu opens no panel";
    frames(25);
    // Tab 1 of five 34-wide tabs from x 3.
    tap(3 + 34 + 17, 64);
    ASSERT_TRUE(run([] { return panel().currentTabIndex == Panel::INVENTORY_TAB; }, 20));
  }
};

#define EXPECT_PIXEL(x, y, rgb)                                                                                   \
  EXPECT_TRUE(near(pixel(x, y) & 0xFFFFFF, rgb, kBlend)) << "at (" << (x) << ", " << (y) << "): " << std::hex \
                                                         << (pixel(x, y) & 0xFFFFFF) << " not " << (rgb)

TEST_F(PanelRoad, TheGameScreensMenuOpensTheMainPageWithTheBagTheServerSent) {
  enterWideWorld();
  ASSERT_FALSE(HasFatalFailure());
  openBag();
  ASSERT_FALSE(HasFatalFailure());
  const Panel& p = panel();
  EXPECT_EQ(p.type, Panel::TYPE_MAIN);
  EXPECT_EQ(p.currentTabName.size(), 5u) << "tasks, bag, skills, clan, tools";
  ASSERT_EQ(me().arrItemBody.size(), 2u);
  ASSERT_EQ(me().arrItemBag.size(), 3u);
  EXPECT_EQ(p.size_tab, 1);
  EXPECT_EQ(p.currentListLength, 6) << "the sub-tab row, two worn and three bag slots";

  frame();
  // The sub-tab row: the one sub-tab, current.
  EXPECT_PIXEL(100, 82, 0xF9FF4A);
  // Row 1, the worn shirt: the worn colours of the icon cell and text area.
  EXPECT_PIXEL(4, 106, 0x987B55);
  EXPECT_PIXEL(160, 110, 0xE7DFD2);
  // Row 3, the bag's beans: the bag colours, the name and the quantity 5.
  EXPECT_PIXEL(4, 154, 0xB49F84);
  EXPECT_PIXEL(160, 158, 0xEFECE7);
  EXPECT_GT(unlike(43, 153, 60, 10, 0xEFECE7), 10) << "the name";
  EXPECT_GT(unlike(24, 163, 12, 10, 0xB49F84), 3) << "the quantity";
  // The empty bag slots are rows too; below the list the frame.
  EXPECT_PIXEL(160, 206, 0xEFECE7);
  EXPECT_PIXEL(160, 240, 0xDAC9B4);
  // The money strip at the bottom.
  EXPECT_PIXEL(60, GameCanvas::h - 3, 0xB49F84);
}

TEST_F(PanelRoad, ATapOnAnItemShowsItsMenuAndItsDetail) {
  enterWideWorld();
  ASSERT_FALSE(HasFatalFailure());
  openBag();
  ASSERT_FALSE(HasFatalFailure());
  const Panel& p = panel();
  tap(100, 80 + 3 * 24 + 12);
  ASSERT_TRUE(run([] { return GameCanvas::menu.showMenu; }, 30)) << "no menu";
  ASSERT_FALSE(GameCanvas::menu.menuItems.size() == 0);
  EXPECT_EQ(GameCanvas::menu.menuItems.elementAt(0)->idAction, Panel::ACTION_USE) << "the beans are used";
  ASSERT_TRUE(p.cp);
  EXPECT_EQ(p.currItem, me().arrItemBag[0]);
  EXPECT_EQ(p.cp->says.at(0), "|0|1|Đậu thần");

  frames(15);  // the menu's tiles slide in
  const auto& cp = *p.cp;
  EXPECT_PIXEL(cp.cx + 10, cp.cy + 3, 0xFFFFFF);
  EXPECT_GT(unlike(cp.cx + 20, cp.cy + 14, 140, 12, 0xFFFFFF), 10) << "the name's line";
  const Menu& m = GameCanvas::menu;
  EXPECT_PIXEL(m.menuX + 8, m.menuY + 8, 0xF0C040);
}

TEST_F(PanelRoad, OnAWideScreenTheChestOpensWithTheBagOnTheRightAndATapBetweenClosesTheMainPanel) {
  enterWideWorld();
  ASSERT_FALSE(HasFatalFailure());
  world->send(Cmd::BOX, P().i8(1).i8(0).bytes());
  ASSERT_TRUE(run([] { return panel().isShow && GameCanvas::panel2 && GameCanvas::panel2->isShow; }, 50));
  frames(25);
  const auto second = GameCanvas::panel2;
  EXPECT_EQ(panel().type, Panel::TYPE_BOX);
  EXPECT_EQ(second->type, Panel::TYPE_BODY);
  const int w = GameCanvas::w;
  EXPECT_EQ(second->X, w - 172 - 2);

  frame();
  EXPECT_PIXEL(140, 45, 0x987B55) << "the chest's strip at the left";
  EXPECT_PIXEL(w - 40, 45, 0x987B55) << "the bag's strip at the right";
  EXPECT_PIXEL(w - 20, 110, 0xE7DFD2) << "the bag's first worn row";
  EXPECT_FALSE(near(pixel(w / 2, 120) & 0xFFFFFF, 0xDAC9B4, kBlend)) << "the world between them";

  tap(w / 2, 150);
  ASSERT_TRUE(run([] { return !panel().isShow; }, 30)) << "the main panel stays";
  EXPECT_EQ(GameCanvas::panel2, nullptr);
}

TEST_F(PanelRoad, ADragOfTheChestsListThatEndsBetweenThePanelsLeavesItOpen) {
  enterWideWorld();
  ASSERT_FALSE(HasFatalFailure());
  world->send(Cmd::BOX, P().i8(1).i8(0).bytes());
  ASSERT_TRUE(run([] { return panel().isShow && GameCanvas::panel2 && GameCanvas::panel2->isShow; }, 50));
  frames(25);
  const Panel& p = panel();
  const int w = GameCanvas::w;
  // Pressed on the chest's list, pulled down and out past its right edge.
  const auto at = [](int x, int y) { return platform::Vec2{static_cast<float>(x), static_cast<float>(y)}; };
  const int x0 = p.xScroll + 60, y0 = p.yScroll + 20;
  engine->injectMouseButton(0, true, at(x0, y0));
  frame();
  for (int i = 1; i <= 6; ++i) {
    engine->injectMouseMove(at(x0 + i * (w / 2 - x0) / 6, y0 + i * 10));
    frame();
  }
  ASSERT_TRUE(panel().pointerIsDowning) << "the list is not being dragged";
  engine->injectMouseButton(0, false, at(w / 2, y0 + 60));
  frames(3);
  EXPECT_TRUE(run([] { return panel().isShow; }, 30));
  frames(20);
  EXPECT_TRUE(panel().isShow) << "the drag's release closed the chest";
  EXPECT_EQ(panel().type, Panel::TYPE_BOX);
  ASSERT_TRUE(GameCanvas::panel2);
  EXPECT_TRUE(GameCanvas::panel2->isShow);

  // A plain tap there closes it.
  tap(w / 2, 150);
  ASSERT_TRUE(run([] { return !panel().isShow; }, 30)) << "the main panel stays";
}

TEST_F(PanelRoad, TheClientSwitchButtonSwitchesOverAnOpenPanel) {
  enterWideWorld();
  ASSERT_FALSE(HasFatalFailure());
  tap(20, GameCanvas::h - 10);
  ASSERT_TRUE(run([] { return panel().isShow; }, 50));
  frames(25);
  ASSERT_EQ(Management::tab, TabType::Tab1);
  tap(GameCanvas::w - 60, 20);
  EXPECT_EQ(Management::tab, TabType::Tab2);
  EXPECT_TRUE(panel().isShow) << "the panel stays open";
}

}  // namespace
