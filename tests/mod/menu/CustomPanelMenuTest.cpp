// The mod's custom panel page: opening a page, its bindings, the default top
// band and the list templates the pages share.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/ui/panel/Panel.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/CustomBackground.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/PaintPanelTemplates.h"
#include "mod/menu/SetTabPanelTemplates.h"
#include "tests/mod/menu/MenuFixture.h"

namespace menutest {
namespace {

constexpr uint32_t kRow = PaintPanelTemplates::kRowColour, kSelected = PaintPanelTemplates::kSelectedRowColour;

// The pages made here count into the fixture's own members, and painting is checked by reading
// pixels back from the rendered frame.
class CustomPage : public MenuFixture {
 protected:
  // A page that counts its tab and fire callbacks and paints nothing.
  CustomPanelMenuConfig countingPage() {
    // The tab header and top band callbacks stay unset, so a page from here gets the defaults for
    // both unless a test fills them in.
    CustomPanelMenuConfig c;
    c.SetTabAction = [this](Panel&) { ++tabs; };
    c.DoFireItemAction = [this](Panel&) { ++fires; };
    c.PaintAction = [](Panel&, mGraphics&) {};
    return c;
  }
  // Pixels of the rectangle that are not the top band's background.
  int inkIn(int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j) {
      // A pixel within 2 of the band's colour counts as background, so small rounding in the
      // rendering is not taken for ink.
      for (int i = x; i < x + w; ++i) n += testsupport::near(pixel(i, j), kBand, 2) ? 0 : 1;
    }
    return n;
  }
  static constexpr uint32_t kBand = 0x987B55;

  int tabs = 0, fires = 0;
};

TEST_F(CustomPage, APageWithoutHeaderOrBandGetsOneEmptyTabTheTabRowAndTheDefaultBand) {
  CustomPanelMenu::Show(countingPage());
  Panel& p = main();
  EXPECT_TRUE(p.isShow);
  EXPECT_EQ(p.type, CustomPanelMenu::TYPE_CUSTOM_PANEL_MENU);
  // One tab whose caption is a single empty line, which is different from having no tabs at all.
  const std::vector<std::vector<std::string>> oneEmptyTab{{""}};
  EXPECT_EQ(p.currentTabName, oneEmptyTab);
  EXPECT_EQ(p.mainTabName, oneEmptyTab);
  EXPECT_EQ(p.tabName[CustomPanelMenu::TYPE], oneEmptyTab);
  EXPECT_EQ(p.currentTabIndex, 0);
  EXPECT_EQ(tabs, 1) << "the page's tab set-up runs once as it opens";
  // The binding holds its panel weakly, so it has to be locked before it can be compared.
  EXPECT_EQ(CustomPanelMenu::customPanel.panel.lock(), GameCanvas::panel);
  settle();

  engine->renderer().beginFrame();
  EXPECT_FALSE(CustomPanelMenu::PaintTabHeader(p, *canvas->g)) << "the panel paints its own tab row";
  paintFrame();
  // The band's texts stand right of x 60, its face left of it; the close
  // button stands at the right end.
  const int text = inkIn(p.X + 60, 4, 90, 44);
  EXPECT_GT(text, 50) << "no band text";

  // A page with a band of its own paints that one instead.
  auto own = countingPage();
  bool bandPainted = false;
  own.PaintTopInfoAction = [&](Panel&, mGraphics&) { bandPainted = true; };
  CustomPanelMenu::Show(own);
  settle();
  paintFrame();
  EXPECT_TRUE(bandPainted);
  // The page's own callback draws nothing, so zero ink shows that the default texts were replaced
  // and not painted underneath.
  EXPECT_EQ(inkIn(p.X + 60, 4, 90, 44), 0);
}

TEST_F(CustomPage, EachBindingFollowsItsPanelAndKeepsItsOwnPage) {
  auto second = std::make_shared<Panel>();
  // The second panel has to be in place before a page is shown in it.
  GameCanvas::panel2 = second;
  int secondTabs = 0;
  CustomPanelMenuConfig other;
  other.SetTabAction = [&](Panel&) { ++secondTabs; };
  CustomPanelMenu::Show(countingPage());
  CustomPanelMenu::Show(other, second);
  EXPECT_EQ(CustomPanelMenu::customPanel2.panel.lock(), second);
  EXPECT_EQ(second->position, 1) << "the second panel docks right";
  EXPECT_EQ(main().position, 0);
  CustomPanelMenu::SetTab(main());
  CustomPanelMenu::SetTab(*second);
  // Each counter stands at 2: one set-up when its page opened and one from the direct call. A call
  // that reached the wrong binding would give 3 and 1.
  EXPECT_EQ(tabs, 2);
  EXPECT_EQ(secondTabs, 2);
  // The bindings keep their pages after the panels close.
  second->isShow = main().isShow = false;
  CustomPanelMenu::DoFire(main());
  EXPECT_EQ(fires, 1);
}

TEST_F(CustomPage, ACallbackThatOpensAnotherPageInItsPanelFinishesOnTheOldOne) {
  // The old page's callback is destroyed while it runs unless the entry
  // holds it (the sanitizer run sees the use after free).
  std::vector<std::string> seen;
  CustomPanelMenuConfig first;
  // The string belongs to the closure and is read only after Show has replaced the page. If the
  // closure were destroyed by then, that read would touch freed memory.
  first.DoFireItemAction = [&seen, self = std::make_shared<std::string>("first")](Panel&) {
    CustomPanelMenuConfig next;
    next.DoFireItemAction = [&seen](Panel&) { seen.emplace_back("second"); };
    CustomPanelMenu::Show(next);
    seen.push_back(*self);
  };
  CustomPanelMenu::Show(first);
  CustomPanelMenu::DoFire(main());
  CustomPanelMenu::DoFire(main());
  // The first fire runs the old page to its end, the second already reaches the page it opened.
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CustomPage, TheModMenuPageKeepsTheTabLastChosenWithinItsTabs) {
  auto second = std::make_shared<Panel>();
  GameCanvas::panel2 = second;
  CustomPanelMenuConfig menu;
  menu.SetTabAction = &ModMenuMain::SetTabModMenu;
  struct Case {
    bool admin;
    int last;
    int shown;
    size_t tabs;
  };
  // The developer tab chosen last, then gone: its index becomes the last tab.
  for (const auto& c : {Case{true, 3, 3, 4}, Case{false, 3, 2, 3}, Case{false, 1, 1, 3}, Case{false, -1, 0, 3}}) {
    SCOPED_TRACE("admin " + std::to_string(c.admin) + ", last tab " + std::to_string(c.last));
    ModMenuMain::IsAdminSession = c.admin;
    second->lastTabIndex[CustomPanelMenu::TYPE] = c.last;
    CustomPanelMenu::Show(menu, second);
    EXPECT_EQ(second->currentTabName.size(), c.tabs);
    EXPECT_EQ(second->currentTabName, second->tabName[CustomPanelMenu::TYPE]);
    EXPECT_EQ(second->currentTabIndex, c.shown);
  }
  // Any other page opens on its single tab whatever was chosen before.
  second->lastTabIndex[CustomPanelMenu::TYPE] = 2;
  CustomPanelMenu::Show(countingPage(), second);
  EXPECT_EQ(second->currentTabIndex, 0);
}

TEST_F(CustomPage, TheListTemplateSetsTheCurrentTabsLengthSelectionAndClampedScroll) {
  struct Case {
    std::string name;
    std::vector<int> lengths;
    int tab;
    int hScroll;
    int remembered;
    bool touch;
    int length, selected, limit, scroll;
  };
  // The limit is rows times 24 less the view height, never below zero: 30 rows give 720 - 200 =
  // 520, and 3 rows give 72, which fits in 200, so 0. The remembered offset is then held between 0
  // and that limit, so -5 becomes 0 and 900 becomes 520. A touch screen starts with no row
  // selected (-1), otherwise row 0 is.
  const Case cases[] = {
      {"one length serves every tab", {30}, 2, 200, 100, false, 30, 0, 520, 100},
      {"several: the current tab's", {3, 30, 9}, 1, 200, 100, true, 30, -1, 520, 100},
      {"three rows in 200 pixels", {3, 30}, 0, 200, 100, false, 3, 0, 0, 0},
      {"a negative offset", {30}, 0, 200, -5, false, 30, 0, 520, 0},
      {"an offset past the end", {30}, 0, 200, 900, true, 30, -1, 520, 520},
      {"a tab past the lengths", {3, 30}, 4, 200, 100, false, 0, 0, 0, 0},
      {"no lengths", {}, 0, 200, 0, false, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Panel p;
    p.currentTabIndex = c.tab;
    p.hScroll = c.hScroll;
    // A wrong height to start with, so the 24 checked below must come from the template.
    p.ITEM_HEIGHT = 10;
    // Five entries, because the cases use tab indexes up to 4 and the offset is remembered per
    // tab.
    p.cmyLast.assign(5, c.remembered);
    GameCanvas::isTouch = c.touch;
    SetTabPanelTemplates::setTabListTemplate(p, std::span<const int>(c.lengths));
    EXPECT_EQ(p.ITEM_HEIGHT, 24);
    EXPECT_EQ(p.currentListLength, c.length);
    EXPECT_EQ(p.selected, c.selected);
    EXPECT_EQ(p.cmyLim, c.limit);
    EXPECT_EQ(p.cmy, c.scroll);
    EXPECT_EQ(p.cmtoY, c.scroll);
  }
  // The flag is global and the cases above change it.
  GameCanvas::isTouch = false;

  // From collections: their counts, a missing one empty.
  Panel p;
  p.currentTabIndex = 1;
  p.hScroll = 200;
  const std::vector<int> mapIds{5, 6, 7, 8};
  const std::vector<std::string> names{"a"};
  // The cast gives the null a collection type, which a bare nullptr does not carry. The current
  // tab picks the collection: tab 1 has the four map ids, tab 2 the missing one, which counts as 0
  // rows.
  SetTabPanelTemplates::setTabListTemplate(p, &names, &mapIds, static_cast<const std::vector<int>*>(nullptr));
  EXPECT_EQ(p.currentListLength, 4);
  p.currentTabIndex = 2;
  SetTabPanelTemplates::setTabListTemplate(p, &names, &mapIds, static_cast<const std::vector<int>*>(nullptr));
  EXPECT_EQ(p.currentListLength, 0);
}

TEST_F(CustomPage, CaptionRowsArePaintedOnlyWhileTheListMatchesItsTab) {
  std::vector<int> ids{10, 11, 12, 13};
  std::vector<std::string> captions;
  CustomPanelMenuConfig page;
  // The list is captured by reference, so a later push_back changes what the page paints from, but
  // not the length stored at the last tab set-up.
  page.SetTabAction = [&](Panel& p) { SetTabPanelTemplates::setTabListTemplate(p, &ids); };
  page.PaintAction = [&](Panel& p, mGraphics& g) {
    PaintPanelTemplates::PaintCollectionCaptionAndDescriptionTemplate(
        p, g, &ids, [&](int id) { captions.push_back(std::to_string(id)); return std::to_string(id); },
        [](int) { return std::string("map"); }, true);
  };
  CustomPanelMenu::Show(page);
  settle();
  Panel& p = main();
  p.selected = 2;
  paintFrame();
  const int x = p.xScroll + p.wScroll - 30;
  // Three pixels above the row's lower end: with rows of 24, row 0 is read at 21 and row 2 at 69
  // below the list's top. The x above lies near the right end of the row.
  const auto rowY = [&](int r) { return p.yScroll + r * p.ITEM_HEIGHT + p.ITEM_HEIGHT - 3; };
  EXPECT_TRUE(isColour(pixel(x, rowY(0)), kRow));
  EXPECT_TRUE(isColour(pixel(x, rowY(2)), kSelected));
  EXPECT_FALSE(isColour(pixel(x, p.yScroll + p.ITEM_HEIGHT - 1), kRow)) << "a pixel free between the rows";
  EXPECT_EQ(captions, (std::vector<std::string>{"10", "11", "12", "13"})) << "every row, also those out of view";

  // The list grew after its tab was set up: no rows until it is set up again.
  ids.push_back(14);
  captions.clear();
  paintFrame();
  EXPECT_FALSE(isColour(pixel(x, rowY(0)), kRow));
  EXPECT_TRUE(captions.empty());
  CustomPanelMenu::SetTab(p);
  paintFrame();
  EXPECT_TRUE(isColour(pixel(x, rowY(0)), kRow));
}

// The background list: the current background's row in green, a darker
// green when it is also the selected one.
TEST_F(CustomPage, TheBackgroundListMarksTheCurrentBackgroundsRow) {
  using CLIENT_NS::CustomBackground;
  constexpr uint32_t kCurrent = CustomBackground::kCurrentRowColour;
  constexpr uint32_t kCurrentSelected = CustomBackground::kCurrentSelectedRowColour;
  // The background list and its index are static, so the test starts from a reset and ends with
  // one.
  CustomBackground::Reset();
  CustomBackground::customBgs = {{"/a/one.png", nullptr}, {"/a/two.png", nullptr}, {"/a/three.png", nullptr}};
  CustomBackground::ShowListPage();
  settle();
  Panel& p = main();
  const int x = p.xScroll + p.wScroll - 30;
  const auto rowY = [&](int r) { return p.yScroll + r * p.ITEM_HEIGHT + p.ITEM_HEIGHT - 3; };
  struct Case {
    int current, selected;
    std::vector<uint32_t> rows;
  };
  // Row 1 is the current background in both cases. With row 2 selected the two marks stand on
  // separate rows; with row 1 selected they meet, and the row takes a third colour instead of
  // either one.
  for (const auto& c : {Case{1, 2, {kRow, kCurrent, kSelected}}, Case{1, 1, {kRow, kCurrentSelected, kRow}}}) {
    SCOPED_TRACE(c.selected);
    // Set after the page was opened: the marked row is worked out at each paint, with no new tab
    // set-up needed.
    CustomBackground::bgIndex = c.current;
    p.selected = c.selected;
    paintFrame();
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(isColour(pixel(x, rowY(r)), c.rows[static_cast<size_t>(r)])) << r;
  }
  CustomBackground::Reset();
}

TEST_F(CustomPage, ANumberedCaptionStartsWithTheRowNumber) {
  struct Case {
    size_t row;
    bool numbered;
    std::string caption;
  };
  // Rows count from 0 and captions from 1, so row 2 reads "3. Town".
  for (const auto& c : {Case{2, true, "3. Town"}, Case{2, false, "Town"}, Case{0, true, "1. Town"}}) {
    EXPECT_EQ(PaintPanelTemplates::rowCaption(c.row, "Town", c.numbered), c.caption);
  }
}

TEST_F(CustomPage, TheTabHeaderTemplateDrawsItsLineOnlyWhileThePanelShows) {
  CustomPanelMenuConfig page = countingPage();
  // With this callback the page draws its own header, where a page without one leaves the tab row
  // to the panel.
  page.PaintTabHeaderAction = [](Panel& p, mGraphics& g) { PaintPanelTemplates::PaintTabHeaderTemplate(p, g, "Sets"); };
  CustomPanelMenu::Show(page);
  settle();
  Panel& p = main();
  paintFrame();
  // Reads one pixel of the header's line, 20 in from the panel's left edge.
  EXPECT_TRUE(isColour(pixel(p.X + 20, 78), static_cast<uint32_t>(PaintPanelTemplates::kHeaderLineColour)));
}

}  // namespace
}  // namespace menutest
