// The button layout editor on a 1024x600 window at zoom 2, in both interface
// languages, opened from the mod menu's row: it is drawn over everything
// else, its labels stay on the screen, the game screen shows the layout being
// edited, and Cancel puts everything back as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/ui/Command.h"
#include "client/ui/panel/Panel.h"
#include "client/world/GameScr.h"
#include "mod/look/TouchConfig.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/ModMenuItemFunction.h"
#include "mod/menu/ModMenuMain.h"
#include "tests/client/world/LaptopScreenFixture.h"

namespace {

using namespace CLIENT_NS;

// The header's buttons, as far from the right edge as they stand, and the
// fill of the save button.
constexpr int kCancelFromRight = 42, kSaveFromRight = 86, kSaveW = 38, kButtonY = 4, kButtonH = 26;
constexpr uint32_t kSaveFill = 0x27AE60;

// The selected control's label: yellow to orange.
bool yellowish(uint32_t p) { return (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) > 120 && (p & 0xFF) < 80; }

// What the layout writes into the game screen.
struct Placement {
  int fireX, fireY, fireW, fireH, xSkill, ySkill, wSkill;
  std::vector<int> xS, yS;
  bool customized;
  bool operator==(const Placement&) const = default;
  static Placement now() {
    const auto& fire = GameScr::fireButton();
    return {fire.x,          fire.y,      fire.w,      fire.h, GameScr::xSkill, GameScr::ySkill, GameScr::wSkill,
            GameScr::xS,     GameScr::yS, TouchConfig::isCustomized};
  }
};

class TouchLayoutEditorScreen : public road::LaptopScreenFixture {
 protected:
  void SetUp() override {
    LaptopScreenFixture::SetUp();
    Rms::DeleteStorage(TouchConfig::kRecord);
    TouchConfig::resetInstance();
  }
  void TearDown() override {
    ModMenuMain::modMenuItemBools.reset();
    ModMenuMain::modMenuItemValues.reset();
    ModMenuMain::modMenuItemFunctions.reset();
    ModMenuMain::modMenuItemDeveloperFunctions.reset();
    ModMenuMain::cmdOpenModMenu.reset();
    TouchConfig::resetInstance();
    Rms::DeleteStorage(TouchConfig::kRecord);
    LaptopScreenFixture::TearDown();
  }
  // The mod menu's button, its function tab, and the editor's row pressed.
  void openEditor() {
    ASSERT_TRUE(run([] { return ModMenuMain::cmdOpenModMenu != nullptr; }, 100)) << "no menu button";
    tap(*ModMenuMain::cmdOpenModMenu);
    ASSERT_TRUE(run(
        [] {
          const auto& p = GameCanvas::panel2;
          return p && p->isShow && p->type == CustomPanelMenu::TYPE && p->cmx == p->cmtoX && p->timeShow <= 0;
        },
        100))
        << "the menu did not open";
    Panel& page = *GameCanvas::panel2;
    tap(page.startTabPos + ModMenuMain::TAB_FUNCTIONS * page.TAB_W + page.TAB_W / 2, 64);
    ASSERT_TRUE(run([&] { return page.currentTabIndex == ModMenuMain::TAB_FUNCTIONS; }, 20)) << "no function tab";
    const auto& rows = *ModMenuMain::modMenuItemFunctions;
    int row = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i] && rows[i]->ID() == "CustomTouchControls") row = static_cast<int>(i);
    }
    ASSERT_GE(row, 0) << "no editor row";
    // Rows below the box are brought up with the wheel first.
    engine->injectMouseMove(device(page.xScroll + page.wScroll / 2, page.yScroll + page.hScroll / 2));
    frame();
    const int h = page.ITEM_HEIGHT;
    for (int i = 0; i < 100 && page.yScroll + (row + 1) * h - page.cmy > page.yScroll + page.hScroll; ++i) {
      engine->injectScroll({0, -1});
      frame();
    }
    ASSERT_TRUE(run([&] { return page.cmy == page.cmtoY; }, 100));
    tap(page.xScroll + 30, page.yScroll + row * h + h / 2 - page.cmy);
    ASSERT_TRUE(run([] { return TouchConfig::isEditing; }, 100)) << "the editor did not open";
    frames(3);
  }
};

TEST_P(TouchLayoutEditorScreen, CancelAfterADragPutsTheGameScreensControlsBackAsTheyWere) {
  enterLaptopWorld();
  ASSERT_FALSE(HasFatalFailure());
  frames(5);
  const Placement before = Placement::now();
  ASSERT_FALSE(before.customized) << "the game screen's own placement at first";
  openEditor();
  ASSERT_FALSE(HasFatalFailure());
  TouchConfig& layout = TouchConfig::gI();

  // While it is open the game screen's skill slots stand in the editor's
  // skill box.
  const TouchButton& skill = layout.btnSkill;
  ASSERT_FALSE(GameScr::xS.empty());
  for (size_t i = 0; i < GameScr::xS.size() && i < GameScr::yS.size(); ++i) {
    const int sx = GameScr::xSkill + GameScr::xS[i], sy = GameScr::yS[i];
    EXPECT_TRUE(sx >= skill.GetX() && sx + GameScr::wSkill <= skill.GetX() + skill.GetW() + 1 &&
                sy >= skill.GetY() - GameScr::wSkill && sy + GameScr::wSkill <= skill.GetY() + skill.GetH() + 1)
        << "skill slot " << i << " at " << sx << "," << sy << " outside the box";
  }

  drag(layout.btnFire.cx, layout.btnFire.cy, GameCanvas::w / 2, GameCanvas::h / 2);
  ASSERT_NE(Placement::now(), before) << "the drag moved nothing";
  tap(GameCanvas::w - kCancelFromRight + 5, kButtonY + kButtonH / 2);
  ASSERT_TRUE(run([] { return !TouchConfig::isEditing; }, 50)) << "Cancel did not close the editor";
  frames(5);
  EXPECT_TRUE(Placement::now() == before) << "the layout changed";
  EXPECT_FALSE(Rms::loadRMSString(TouchConfig::kRecord)) << "Cancel stored a layout";
}

TEST_P(TouchLayoutEditorScreen, TheEditorIsDrawnOverTheTabSwitchAndItsLabelsStayOnTheScreen) {
  enterLaptopWorld();
  ASSERT_FALSE(HasFatalFailure());
  openEditor();
  ASSERT_FALSE(HasFatalFailure());
  const int w = GameCanvas::w;
  // The save button's right end, right of its word, where the tab switch
  // stands: its own fill alone.
  const int saveX = w - kSaveFromRight;
  EXPECT_EQ(unlike(saveX + kSaveW - 6, kButtonY + 1, 5, kButtonH - 2, kSaveFill), 0)
      << "something is drawn over the save button";

  // The selected control at the right edge: its name and size end before it.
  TouchConfig& layout = TouchConfig::gI();
  ASSERT_EQ(layout.selectedIndex, TouchConfig::kFire);
  const TouchButton& fire = layout.btnFire;
  ASSERT_GT(fire.GetX() + fire.GetW(), w - 40) << "the fire control at the right edge";
  const int labelTop = fire.GetY() - 12;
  EXPECT_GT(matching(fire.GetX(), labelTop, w - fire.GetX() - 2, 10, yellowish), 0) << "no label";
  EXPECT_EQ(matching(w - 2, labelTop, 2, 10, yellowish), 0) << "the label runs off the screen";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TouchLayoutEditorScreen, testing::Values(0, 1), road::languageName);

}  // namespace
