#pragma once
// The mod menu's page on the game screen of the scripted world at zoom 1,
// driven as a player drives it: the menu button tapped, a tab tapped, the
// arrow keys moved to a row and Return pressed; and a game menu's entry
// tapped once its tiles have slid in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/Panel.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/Input.h"
#include "tests/client/world/ZoomOneFixture.h"

namespace modtest {

class ModMenuRoad : public road::ZoomOneFixture {
 protected:
  using K = platform::KeyCode;

  void TearDown() override {
    using CLIENT_NS::ModMenuMain;
    ModMenuMain::modMenuItemBools.reset();
    ModMenuMain::modMenuItemValues.reset();
    ModMenuMain::modMenuItemFunctions.reset();
    ModMenuMain::modMenuItemDeveloperFunctions.reset();
    ModMenuMain::cmdOpenModMenu.reset();
    ZoomOneFixture::TearDown();
  }

  // In the world, standing, once the map's name box has gone (the screen
  // takes no keys or taps while it shows).
  void enterAndStand(testsupport::World w = testsupport::World::sample(),
                     testsupport::GameData data = testsupport::World::sampleData()) {
    using CLIENT_NS::Char;
    enterWorld(std::move(w), std::move(data));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run([] { return me().statusMe == Char::A_STAND && !CLIENT_NS::InfoDlg::isShow; }, 300));
  }

  static bool pageShown() {
    const auto& p = CLIENT_NS::GameCanvas::panel2;
    return p && p->isShow && p->type == CLIENT_NS::CustomPanelMenu::TYPE;
  }

  // The page opened by its button (when it is not open), slid in, on tab.
  void openTab(int tab) {
    using CLIENT_NS::GameCanvas;
    using CLIENT_NS::ModMenuMain;
    if (!pageShown()) {
      ASSERT_TRUE(run([] { return ModMenuMain::cmdOpenModMenu != nullptr; }, 100)) << "no menu button";
      tap(*ModMenuMain::cmdOpenModMenu);
      ASSERT_TRUE(run([] { return pageShown(); }, 50)) << "the page did not open";
    }
    const auto page = GameCanvas::panel2;
    ASSERT_TRUE(run([&] { return page->cmx == page->cmtoX && page->timeShow <= 0; }, 100)) << "the page stays out";
    tap(page->startTabPos + tab * page->TAB_W + page->TAB_W / 2, 64);
    ASSERT_TRUE(run([&] { return page->currentTabIndex == tab; }, 20)) << "no tab " << tab;
  }

  // The row with this id on its tab: the arrow keys move to it, Return runs it.
  void pressRow(int tab, std::string_view id) {
    using CLIENT_NS::GameCanvas;
    openTab(tab);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::string> ids = rowIds(tab);
    int row = -1;
    for (size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] == id) row = static_cast<int>(i);
    }
    ASSERT_GE(row, 0) << "no row " << id;
    const auto page = GameCanvas::panel2;
    for (size_t n = 0; page->selected != row && n <= ids.size() + 1; ++n) press(K::DownArrow);
    ASSERT_EQ(page->selected, row) << "the keys do not reach " << id;
    press(K::Return);
  }

  // The ids of a tab's rows, in page order.
  static std::vector<std::string> rowIds(int tab) {
    using CLIENT_NS::ModMenuMain;
    std::vector<std::string> out;
    const auto collect = [&out](const auto& list) {
      if (!list) return;
      for (const auto& item : *list) out.push_back(item ? item->ID() : "");
    };
    if (tab == ModMenuMain::TAB_BOOLS) collect(ModMenuMain::modMenuItemBools);
    if (tab == ModMenuMain::TAB_VALUES) collect(ModMenuMain::modMenuItemValues);
    if (tab == ModMenuMain::TAB_FUNCTIONS) collect(ModMenuMain::modMenuItemFunctions);
    return out;
  }

  // The page closed by the key that closes panels, once it may close.
  void closePage() {
    using CLIENT_NS::GameCanvas;
    ASSERT_TRUE(run([] { return GameCanvas::panel2 && GameCanvas::panel2->timeShow <= 0; }, 100));
    ASSERT_TRUE(run(
        [this] {
          if (pageShown()) press(K::F2);
          return !pageShown();
        },
        100))
        << "the page stays";
  }

  // The open game menu's entry with this caption, tapped once the tiles
  // have slid in.
  void tapMenuEntry(const std::string& caption) {
    using CLIENT_NS::GameCanvas;
    ASSERT_TRUE(run([] { return GameCanvas::menu.showMenu && !GameCanvas::menu.isScrolling(); }, 100)) << "no menu";
    frames(15);
    const CLIENT_NS::Menu& m = GameCanvas::menu;
    for (int i = 0; i < m.menuItems.size(); ++i) {
      if (m.menuItems.elementAt(i) && m.menuItems.elementAt(i)->caption == caption) {
        tap(m.menuX + i * m.menuW + m.menuW / 2 - m.cmx, m.menuY + m.menuH / 2);
        return;
      }
    }
    ADD_FAILURE() << "no menu entry " << caption;
  }
};

}  // namespace modtest
