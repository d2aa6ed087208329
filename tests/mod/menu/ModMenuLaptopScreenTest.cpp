// The mod menu on a 1024x600 window at zoom 2, in both interface languages:
// every text ends inside its row or band, before the text or button beside
// it, and the wheel scrolls the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/ui/Command.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/ModMenuItemBoolean.h"
#include "mod/menu/ModMenuItemValues.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/Text.h"
#include "tests/client/world/LaptopScreenFixture.h"

namespace {

using namespace CLIENT_NS;

// Strips this wide beside a text's box are left unpainted by the text.
constexpr int kStrip = 2;

// Opens the mod menu in a running world and judges the layout by pixels: a narrow strip beside a
// text's box must hold nothing but the background colour, so `unlike` has to return 0. Its
// coordinates are in the game's own units, while readPixel and the injected mouse take window
// pixels, which is why only those are multiplied by kZoom. Tests enter the world first, then open
// the menu, then a tab, since each step relies on the state the one before it left.
class ModMenuLaptopScreen : public road::LaptopScreenFixture {
 protected:
  // These members are static and outlive a test. A leftover cmdOpenModMenu would end the wait in
  // openMenu at once, before the new world had built its own button.
  void TearDown() override {
    ModMenuMain::IsAdminSession = false;
    ModMenuMain::modMenuItemBools.reset();
    ModMenuMain::modMenuItemValues.reset();
    ModMenuMain::modMenuItemFunctions.reset();
    ModMenuMain::modMenuItemDeveloperFunctions.reset();
    ModMenuMain::cmdOpenModMenu.reset();
    LaptopScreenFixture::TearDown();
  }
  // The menu opened with its button and slid in.
  std::shared_ptr<Panel> openMenu() {
    // EXPECT is used because gtest's ASSERT macros need a void function. A failure gives null
    // instead, which callers must check.
    EXPECT_TRUE(run([] { return ModMenuMain::cmdOpenModMenu != nullptr; }, 100)) << "no menu button";
    if (!ModMenuMain::cmdOpenModMenu) return nullptr;
    tap(*ModMenuMain::cmdOpenModMenu);
    // Waits for the slide to end as well as for the page to show, because positions and pixels
    // read during the slide would not match the page's final place.
    const bool open = run(
        [] {
          const auto& p = GameCanvas::panel2;
          return p && p->isShow && p->type == CustomPanelMenu::TYPE && p->cmx == p->cmtoX && p->timeShow <= 0;
        },
        100);
    EXPECT_TRUE(open) << "the menu did not open";
    return open ? GameCanvas::panel2 : nullptr;
  }
  // Taps the middle of the tab; tab 2 is hit two and a half tab widths after startTabPos. The
  // ASSERT leaves only this helper, so callers check HasFatalFailure. The two extra frames draw
  // the new tab before its pixels are read.
  void openTab(Panel& page, int tab) {
    tap(page.startTabPos + tab * page.TAB_W + page.TAB_W / 2, 64);
    ASSERT_TRUE(run([&] { return page.currentTabIndex == tab; }, 20)) << "no tab " << tab;
    frames(2);
  }
  // Picks the fill from the row's state. With the wrong one of the four colours, even an empty
  // strip would count as painted.
  template <class Item>
  static uint32_t rowColour(const Panel& page, int row, const Item& item) {
    const bool selected = row == page.selected;
    if (item.IsDisabled()) {
      return static_cast<uint32_t>(selected ? ModMenuMain::kDisabledSelectedRowColour : ModMenuMain::kDisabledRowColour);
    }
    return static_cast<uint32_t>(selected ? ModMenuMain::kSelectedRowColour : ModMenuMain::kRowColour);
  }
  // The rows of the open tab shown whole in the list.
  static int wholeRows(const Panel& page) {
    // Whole-number division drops a row cut off at the bottom: a box 100 high with rows of 24
    // gives 4. Rows are counted from the top of the list, so this fits an unscrolled list.
    return std::min(page.currentListLength, page.hScroll / page.ITEM_HEIGHT);
  }
};

TEST_P(ModMenuLaptopScreen, TheHeaderLinesEndBeforeTheCloseButtonAndThePanelsSide) {
  enterLaptopWorld();
  ASSERT_FALSE(HasFatalFailure());
  const auto page = openMenu();
  ASSERT_TRUE(page);
  frames(2);
  const auto& close = *page->cmdClose;
  // The panel can reach past the window, so the smaller edge keeps the strip on the screen.
  const int right = std::min(page->X + page->W, GameCanvas::w);
  // The band's own colour, where no line reaches: left of the lines, above
  // the mod's face.
  const uint32_t band = engine->renderer().readPixel((page->X + 6) * kZoom, 2 * kZoom) & 0xFFFFFF;
  // The band of the four lines, beside the close button and at the side.
  EXPECT_EQ(unlike(close.x - kStrip, 0, kStrip, close.y + close.h, band), 0) << "a line runs under the button";
  // The strip takes up where the button ends and runs to 50. With a button at y 2 and 20 high, the
  // first check covers 0 to 22 and this one the remaining 28.
  EXPECT_EQ(unlike(right - kStrip, close.y + close.h, kStrip, 50 - close.y - close.h, band), 0)
      << "a line runs off the panel";
}

TEST_P(ModMenuLaptopScreen, RowTextsEndBeforeTheSwitchWordTheNumberAndTheRowsSide) {
  enterLaptopWorld();
  ASSERT_FALSE(HasFatalFailure());
  const auto page = openMenu();
  ASSERT_TRUE(page);
  const int x = page->xScroll, w = page->wScroll, h = page->ITEM_HEIGHT;
  for (const int tab : {ModMenuMain::TAB_BOOLS, ModMenuMain::TAB_VALUES, ModMenuMain::TAB_FUNCTIONS}) {
    SCOPED_TRACE("tab " + std::to_string(tab));
    openTab(*page, tab);
    ASSERT_FALSE(HasFatalFailure());
    // Without a whole row the loop below would check nothing and still pass.
    ASSERT_GT(wholeRows(*page), 0);
    for (int row = 0; row < wholeRows(*page); ++row) {
      SCOPED_TRACE("row " + std::to_string(row));
      const int y = page->yScroll + row * h;
      const auto r = static_cast<size_t>(row);
      // Worked out for each row, since selection and the disabled state change the fill from row
      // to row.
      const uint32_t fill = tab == ModMenuMain::TAB_BOOLS    ? rowColour(*page, row, *(*ModMenuMain::modMenuItemBools)[r])
                            : tab == ModMenuMain::TAB_VALUES ? rowColour(*page, row, *(*ModMenuMain::modMenuItemValues)[r])
                                                             : rowColour(*page, row, *(*ModMenuMain::modMenuItemFunctions)[r]);
      // The second line, the description, ends before the row's side (where
      // a number row has its number).
      const bool numbered = tab == ModMenuMain::TAB_VALUES && !(*ModMenuMain::modMenuItemValues)[r]->IsChoice();
      if (!numbered) {
        // Starts at the second text line and leaves out the row's last pixel line: a row 24 high
        // is read from 11 through 22.
        EXPECT_EQ(unlike(x + w - kStrip, y + 11, kStrip, h - 12, fill), 0) << "a text runs off the row";
      }
      if (tab == ModMenuMain::TAB_BOOLS) {
        const auto& item = *(*ModMenuMain::modMenuItemBools)[r];
        const auto& font = item.Value() ? mFont::tahoma_7b_green : mFont::tahoma_7b_red;
        // The word is right-aligned, 6 in from the row's side, so its left edge moves with its
        // width in the font of the current state.
        const int word = x + w - 6 - font->getWidth(item.Value() ? "[BẬT]" : "[TẮT]");
        EXPECT_EQ(unlike(word - kStrip, y, kStrip, 11, fill), 0) << "the title runs into the switch word";
      } else if (tab == ModMenuMain::TAB_VALUES) {
        const auto& item = *(*ModMenuMain::modMenuItemValues)[static_cast<size_t>(row)];
        // A choice row has no number at its side, and its second line was already checked against
        // the side above.
        if (item.IsChoice()) continue;
        const std::string value = platform::text::formatDecimalComma(item.SelectedValue());
        const int number = x + w - 2 - mFont::tahoma_7b_red->getWidth(value);
        EXPECT_EQ(unlike(number - kStrip, y + 11, kStrip, h - 12, fill), 0) << "the description runs under the number";
      }
    }
  }
}

TEST_P(ModMenuLaptopScreen, TheWheelOverTheListScrollsItAndStopsAtItsEnds) {
  enterLaptopWorld();
  ASSERT_FALSE(HasFatalFailure());
  const auto page = openMenu();
  ASSERT_TRUE(page);
  // A list that fits its box has nowhere to scroll, and the waits below would fail for that reason
  // alone.
  ASSERT_GT(page->currentListLength * page->ITEM_HEIGHT, page->hScroll) << "a list longer than its box";
  const float mx = static_cast<float>((page->xScroll + page->wScroll / 2) * kZoom);
  const float my = static_cast<float>((page->yScroll + page->hScroll / 2) * kZoom);
  // The pointer has to be over the list before the first notch, and the frame lets the game take
  // in the move.
  engine->injectMouseMove({mx, my});
  frame();
  const auto wheel = [&](float notches) {
    engine->injectScroll({0, notches});
    frame();
  };
  wheel(-1);
  ASSERT_TRUE(run([&] { return page->cmy > 0; }, 50)) << "the wheel toward the user did not scroll down";
  // The cap of 200 notches ends the loop if the list is stuck. The wait after it gives a scroll
  // still under way time to settle.
  for (int i = 0; i < 200 && page->cmy < page->cmyLim; ++i) wheel(-1);
  ASSERT_TRUE(run([&] { return page->cmy == page->cmyLim; }, 100)) << "the list did not reach its end";
  wheel(-1);
  // Ten frames give a late overshoot time to show before the position is compared.
  frames(10);
  EXPECT_EQ(page->cmy, page->cmyLim) << "scrolled past the end";
  for (int i = 0; i < 200 && page->cmy > 0; ++i) wheel(1);
  EXPECT_TRUE(run([&] { return page->cmy == 0; }, 100)) << "the wheel away from the user did not scroll back";
}

// Runs each of the three tests for both language values, six runs in all.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ModMenuLaptopScreen, testing::Values(0, 1), road::languageName);

}  // namespace
