// The set page on the main panel: its tab window, the wheel over the tab
// strip, choosing rows into and out of sets, and a painted frame.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/world/GameScr.h"
#include "mod/automation/SetDo.h"
#include "mod/menu/CustomPanelMenu.h"
#include "tests/client/ui/panel/PanelFixture.h"
#include "tests/mod/automation/SetDoFixture.h"
#include "tests/support/Colour.h"

namespace {

using namespace CLIENT_NS;
using Tabs = std::vector<std::vector<std::string>>;

// Drives the set page on a live panel: tests fill SetDo's static list, open the page, act through
// its fire, wheel or clear-all handlers, and check the sets together with tabs, rows and pixels.
// SetDo::offset is the first set shown in the tab window and currentTabIndex the tab within it, so
// their sum picks the set; the new-set tab comes one past the last set. After changing offset by
// hand a test must call RefreshPanelTabName, or the tab names stay those of the old window.
const std::vector<std::string> kNewTab{"Thêm", "Set mới"};
std::vector<std::string> setTab(const std::string& label) { return {"Set đồ", label}; }

class SetDoPage : public paneltest::PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so without this check
    // the lines below would go on with a half-made panel and character.
    if (HasFatalFailure()) return;
    // The message line is global: the old one is kept for TearDown, and a new one makes lastInfo()
    // see this test's messages alone.
    savedInfo_ = GameScr::info1;
    GameScr::info1 = std::make_shared<InfoMe>();
    shirt = item(paneltest::kShirt, 1, {{6, 10}});
    trousers = item(paneltest::kTrousers, 1, {{7, 5}});
    // Rows list worn gear before the bag's, so the shirt is row 0 and the trousers row 1. The bean
    // is not gear and the null slots are empty, so none of them makes a row.
    me().arrItemBody = {shirt, nullptr};
    me().arrItemBag = {trousers, item(paneltest::kBean, 3), nullptr};
    me().arrItemBag[0]->indexUI = 0;
  }
  void TearDown() override {
    GameCanvas::pXYScrollMouse = 0;
    GameScr::info1 = savedInfo_;
    PanelFixture::TearDown();
  }
  // n unnamed sets each holding the shirt.
  static void sets(int n) {
    // The sets share one shirt object. With the shirt as its sole entry, a set is emptied, and so
    // dropped, by a single removal.
    for (int i = 0; i < n; ++i) SetDo::AddSet("", std::vector{shirtOf()});
  }
  static std::shared_ptr<Item> shirtOf() { return me().arrItemBody[0]; }
  Panel& open() {
    SetDo::ShowSetPanel();
    settle();
    return main();
  }
  // The page's one-item menu for row r, its entry chosen when choose is set.
  std::string fire(int r, bool choose) {
    // Emptying the menu first means that a count of one below comes from this call and not from an
    // earlier one.
    GameCanvas::menu.menuItems.removeAllElements();
    GameCanvas::menu.showMenu = false;
    main().selected = r;
    SetDo::DoFireSetPanel(main());
    if (GameCanvas::menu.menuItems.size() != 1) return "<no menu>";
    const auto entry = GameCanvas::menu.menuItems.elementAt(0);
    if (choose) {
      // Closes the menu before running the entry. The local entry pointer keeps the command alive,
      // so its caption can still be read if the action changes the menu.
      GameCanvas::menu.showMenu = false;
      entry->performAction();
    }
    return entry->caption;
  }
  static void wheel(int delta) {
    // The caller must have placed the pointer first, as the page takes the wheel only over its tab
    // strip.
    GameCanvas::pXYScrollMouse = delta;
    SetDo::Update();
  }
  static std::string lastInfo() {
    const auto& info = GameScr::info1 ? GameScr::info1->info : nullptr;
    if (!info || info->infoWaitToShow.size() == 0) return "";
    return info->infoWaitToShow.lastElement()->s;
  }

  modtest::SetDoState state;
  std::shared_ptr<Item> shirt, trousers;

 private:
  std::shared_ptr<InfoMe> savedInfo_;
};

TEST_F(SetDoPage, TheTabWindowHoldsUpToFourTabsEndingInTheNewSetTab) {
  struct Case {
    int sets;
    Tabs tabs;
  };
  // Three sets and the new-set tab fill the four places exactly. Five sets would need six tabs, so
  // the window shows sets 1 to 4 and the new-set tab is out of view.
  const Case cases[] = {
      {0, {kNewTab}},
      {3, {setTab("1"), setTab("2"), setTab("3"), kNewTab}},
      {5, {setTab("1"), setTab("2"), setTab("3"), setTab("4")}},
  };
  for (const auto& c : cases) {
    SetDo::Reset();
    sets(c.sets);
    Panel& p = open();
    EXPECT_EQ(p.type, CustomPanelMenu::TYPE);
    EXPECT_EQ(p.currentTabName, c.tabs) << c.sets;
    EXPECT_EQ(p.tabName[CustomPanelMenu::TYPE], c.tabs) << c.sets;
    EXPECT_EQ(p.currentTabIndex, 0);
    EXPECT_TRUE(SetDo::IsCurrentPanelIsSetDoPanel()) << c.sets;
    EXPECT_EQ(p.currentListLength, 2) << "the worn shirt and the bag's trousers; the bean is no gear";
  }
  main().hide();
  settle();
  EXPECT_FALSE(SetDo::IsCurrentPanelIsSetDoPanel());
}

TEST_F(SetDoPage, TheWheelOverTheTabStripMovesTheTabThenTheWindow) {
  sets(5);
  Panel& p = open();
  GameCanvas::pxMouse = p.X + 20;
  GameCanvas::pyMouse = p.Y + 60;
  std::vector<std::pair<int, int>> seen;  // current tab, offset
  for (int i = 0; i < 6; ++i) {
    wheel(1);
    seen.emplace_back(p.currentTabIndex, SetDo::offset);
  }
  // Five sets and the new-set tab make six tabs, four of them shown, so offset can reach 6 - 4 =
  // 2. Three notches move the tab from 0 to 3, two more move the window, and the sixth changes
  // nothing.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 2}}));
  EXPECT_EQ(p.currentTabName, (Tabs{setTab("3"), setTab("4"), setTab("5"), kNewTab}));
  seen.clear();
  for (int i = 0; i < 6; ++i) {
    wheel(-1);
    seen.emplace_back(p.currentTabIndex, SetDo::offset);
  }
  // Backwards the same order holds: the tab runs down to 0 while offset stays 2, then the window
  // follows, and the last notch has no effect.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {0, 0}}));

  GameCanvas::pyMouse = p.Y + 50 + 28 + 1;  // below the strip
  // With tab and offset both 0, a notch that counted would move to tab 1, so staying at 0 shows it
  // was ignored.
  wheel(1);
  EXPECT_EQ(p.currentTabIndex, 0);
}

TEST_F(SetDoPage, TheFirstSetIsMadeOnTheNewSetTabAndAnEmptiedSetGoes) {
  Panel& p = open();
  // Opening the menu without choosing sets currItem but adds nothing; the set is made by the
  // chosen entry two lines down.
  EXPECT_EQ(fire(1, false), "Thêm vào\nset mới");
  EXPECT_EQ(p.currItem, trousers);
  EXPECT_EQ(fire(1, true), "Thêm vào\nset mới");
  ASSERT_EQ(SetDo::setDos.size(), 1u);
  EXPECT_TRUE(SetDo::setDos[0]->HasItem(trousers));
  // Tab 0 was the new-set tab and is now set 1, which is why the next fire adds to set 1 without a
  // change of tab.
  EXPECT_EQ(p.currentTabName, (Tabs{setTab("1"), kNewTab}));
  EXPECT_EQ(p.currentTabIndex, 0);

  EXPECT_EQ(fire(0, true), "Thêm vào\nset 1");
  EXPECT_EQ(SetDo::setDos[0]->items.size(), 2u);
  // Taking out the trousers leaves the shirt, so the set stays; taking out the shirt as well
  // empties it, and the set itself is removed with a message.
  EXPECT_EQ(fire(1, true), "Xóa khỏi\nset 1");
  EXPECT_EQ(fire(0, true), "Xóa khỏi\nset 1");
  EXPECT_TRUE(SetDo::setDos.empty());
  EXPECT_EQ(lastInfo(), "Đã xóa set 1 do set 1 không chứa đồ nào!");
  EXPECT_EQ(p.currentTabName, Tabs{kNewTab});

  // Nothing for a row beyond the list or a negative selection.
  EXPECT_EQ(fire(2, false), "<no menu>");
  // Neither call may open a menu: the list has rows 0 and 1, and -1 means that no row is selected.
  EXPECT_EQ(fire(-1, false), "<no menu>");
}

TEST_F(SetDoPage, DroppingTheSecondSetNamesItByPositionOrQuotedName) {
  for (const bool named : {false, true}) {
    SetDo::Reset();
    sets(3);
    if (named) SetDo::setDos[1]->Name = "Farm";
    Panel& p = open();
    // With offset 0, tab 1 is the second set, and row 0 is the shirt, its sole entry.
    p.currentTabIndex = 1;
    // The caption puts a name on a line of its own, while the message quotes it; a set without a
    // name goes by its position in both.
    EXPECT_EQ(fire(0, true), named ? "Xóa khỏi\nset \nFarm" : "Xóa khỏi\nset 2");
    EXPECT_EQ(SetDo::setDos.size(), 2u);
    EXPECT_EQ(lastInfo(), named ? "Đã xóa set \"Farm\" do set \"Farm\" không chứa đồ nào!"
                                : "Đã xóa set 2 do set 2 không chứa đồ nào!");
    // The old third set has moved up a place and is labelled 2 now, in the named round too.
    EXPECT_EQ(p.currentTabName, (Tabs{setTab("1"), setTab("2"), kNewTab}));
  }
}

TEST_F(SetDoPage, DroppingAtTheWindowsEndPullsTheWindowAndTabBack) {
  sets(5);
  Panel& p = open();
  SetDo::offset = 2;
  SetDo::RefreshPanelTabName();
  // Offset 2 plus tab 2 is index 4, the fifth set.
  p.currentTabIndex = 2;  // set 5
  fire(0, true);
  EXPECT_EQ(SetDo::setDos.size(), 4u);
  // Four sets and the new-set tab make five tabs, so offset can be at most 1; left at 2, the
  // window would show three tabs. Tab 2 then stands for index 3, the fourth set.
  EXPECT_EQ(SetDo::offset, 1);
  EXPECT_EQ(p.currentTabIndex, 2);
  EXPECT_EQ(p.currentTabName, (Tabs{setTab("2"), setTab("3"), setTab("4"), kNewTab}));
}

TEST_F(SetDoPage, AddingAnotherItemOfAKindReplacesItsEntry) {
  // Same template as the worn shirt but another option value, so it is of the same kind with a
  // different identity. It takes the bean's slot in the bag, which adds a third row.
  auto other = item(paneltest::kShirt, 1, {{6, 99}});
  me().arrItemBag[1] = other;
  sets(1);
  open();
  EXPECT_EQ(fire(2, true), "Thêm vào\nset 1") << "rows: the worn shirt, the trousers, the other shirt";
  ASSERT_EQ(SetDo::setDos[0]->items.size(), 1u);
  EXPECT_TRUE(SetDo::setDos[0]->HasItem(other));
  EXPECT_FALSE(SetDo::setDos[0]->HasItem(shirt));
}

TEST_F(SetDoPage, ClearAllResetsAScrolledPageAndLeavesAnotherPageAlone) {
  sets(5);
  Panel& p = open();
  SetDo::offset = 2;
  SetDo::RefreshPanelTabName();
  // Tab 3 at offset 2 is the new-set tab, so offset, tab and names all have something to reset.
  p.currentTabIndex = 3;
  SetDo listener;
  // Runs the confirmed action directly, without the yes/no dialog.
  listener.perform(SetDo::ID_CLEAR_ALL, {});
  EXPECT_EQ(SetDo::offset, 0);
  EXPECT_EQ(p.currentTabName, Tabs{kNewTab});
  EXPECT_EQ(p.currentTabIndex, 0);
  EXPECT_EQ(lastInfo(), "Đã xoá hết set đồ!");

  sets(2);
  Panel& bag = openMain(Panel::INVENTORY_TAB);
  // A copy, not a reference, so that the comparison after clearing would notice a change to the
  // panel's own list.
  const Tabs before = bag.currentTabName;
  const int type = bag.type;
  listener.perform(SetDo::ID_CLEAR_ALL, {});
  EXPECT_TRUE(SetDo::setDos.empty());
  EXPECT_EQ(bag.currentTabName, before);
  EXPECT_EQ(bag.type, type);
}

TEST_F(SetDoPage, APaintedFrameShowsRowsByPlaceWithTheSetsItemsFramed) {
  me().havePet = true;
  Char::myPetz()->arrItemBody = {item(paneltest::kTrousers, 1, {{7, 5}})};  // identical to the bag's
  // The set gets the bag's trousers alone. The disciple's pair is another object with the same
  // identity text, so it counts as in the set and is framed as well.
  SetDo::AddSet("", std::vector{trousers});
  Panel& p = open();
  p.selected = 0;
  ASSERT_EQ(p.currentListLength, 3);
  paintFrame();
  const int x0 = p.xScroll, h = p.ITEM_HEIGHT - 1;
  // A row's top on the screen: the list's start plus r rows, less the scroll position cmy.
  const auto top = [&](int r) { return p.yScroll + r * p.ITEM_HEIGHT - p.cmy; };
  const auto text = [&](int r) { return pixel(x0 + p.wScroll - 20, top(r) + 3); };
  const auto icon = [&](int r) { return pixel(x0 + 3, top(r) + 3); };
  // Halfway down the row's left edge, where a framed row shows the red line.
  const auto edge = [&](int r) { return pixel(x0, top(r) + h / 2); };
  struct Case {
    const char* what;
    uint32_t text, icon;
    bool framed;
  };
  const Case rows[] = {
      {"own worn, selected", 0xF9FF4A, 0x919600, false},
      {"bag, in the set", 0xEFECE7, 0xB49F84, true},
      {"disciple's identical copy, in the set", 0xE6DEB8, 0x987B55, true},
  };
  for (int r = 0; r < 3; ++r) {
    const auto& c = rows[r];
    EXPECT_TRUE(testsupport::near(text(r), c.text)) << c.what << std::hex << " " << text(r);
    EXPECT_TRUE(testsupport::near(icon(r), c.icon)) << c.what << std::hex << " " << icon(r);
    // Compares two booleans, so a frame that should not be there fails the test just as a missing
    // one does.
    EXPECT_EQ(testsupport::near(edge(r), 0xFF0000), c.framed) << c.what << std::hex << " " << edge(r);
  }

  // Moving the selection gives row 0 its plain colours, while row 1 takes the selected text
  // background and keeps its frame.
  p.selected = 1;
  paintFrame();
  EXPECT_TRUE(testsupport::near(text(0), 0xE7DFD2)) << "own worn, not selected " << std::hex << text(0);
  EXPECT_TRUE(testsupport::near(icon(0), 0x987B55)) << std::hex << icon(0);
  EXPECT_TRUE(testsupport::near(text(1), 0xF9FF4A)) << std::hex << text(1);
  EXPECT_TRUE(testsupport::near(edge(1), 0xFF0000)) << "the frame is over the selection";

  // On the new-set tab nothing is framed.
  p.currentTabIndex = 1;
  // Tab 1 is one past the single set, so there is no set whose items could be framed.
  paintFrame();
  for (int r = 0; r < 3; ++r) EXPECT_FALSE(testsupport::near(edge(r), 0xFF0000)) << r;
}

}  // namespace
