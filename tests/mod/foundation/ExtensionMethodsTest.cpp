/*
 * Checks the operations that lay out the screen, the touch pad and the mod's panel, and two small
 * ones: clearing the chat prompt and naming a scale mode. The layout ones read and write static
 * values shared by the whole program, so their tests set the inputs first, call one operation and
 * compare the numbers it leaves. screen() prepares the raw screen size that ResetSize starts from,
 * while canvas() sets the canvas size directly for the operations that come after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/GamePad.h"
#include "client/core/MotherCanvas.h"
#include "client/core/ScaleGUI.h"
#include "client/core/mScreen.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Paint.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/Scroll.h"
#include "client/ui/TField.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/CustomPanelMenu.h"
#include "tests/mod/support/CanvasStatics.h"

namespace {
using namespace CLIENT_NS;

// The layout values these operations write are put back after each test.
class LayoutTest : public testing::Test {
 protected:
  static void screen(int w, int h) {
    // Created once and kept for later tests. Zoom level 1 makes the canvas size equal to the
    // screen size given here.
    if (!MotherCanvas::instance) MotherCanvas::instance = std::make_unique<MotherCanvas>();
    mGraphics::zoomLevel = 1;
    ScaleGUI::WIDTH = static_cast<float>(w);
    ScaleGUI::HEIGHT = static_cast<float>(h);
  }
  static void canvas(int w, int h) { modtest::CanvasStatics::canvas(w, h); }
  // GoogleTest makes a new fixture object for each test, so this member is built before the test
  // body and destroyed after it, even when an ASSERT ends the body early.
  modtest::CanvasStatics saved_;
};

TEST_F(LayoutTest, ResetSizeDerivesTheLayoutFromTheScreen) {
  screen(170, 150);
  GameCanvas::isTouchControl = false;
  Paint::hTab = 24;
  mScreen::cmdH = 26;
  ExtensionMethods::ResetSize(GameCanvas::instance);
  EXPECT_EQ(GameCanvas::w, 170);
  EXPECT_EQ(GameCanvas::h, 150);
  EXPECT_EQ(GameCanvas::hw, 85);
  // 170 / 3 is 56, and doubling that would give 112 instead of the 113 expected next. In the same
  // way h3d4 is 450 / 4 = 112, where 150 / 4 * 3 would give 111.
  EXPECT_EQ(GameCanvas::wd3, 56);
  EXPECT_EQ(GameCanvas::w2d3, 113) << "340 / 3: the product before the division";
  EXPECT_EQ(GameCanvas::h3d4, 112);
  EXPECT_EQ(GameCanvas::hd6, 25);
  EXPECT_TRUE(GameCanvas::isTouch);
  EXPECT_FALSE(GameCanvas::isTouchControl) << "below 240 it keeps its value";
  EXPECT_TRUE(GameCanvas::isTouchControlSmallScreen);
  EXPECT_FALSE(GameCanvas::isTouchControlLargeScreen);
  EXPECT_EQ(Panel::WIDTH_PANEL, 170);
  EXPECT_EQ(Paint::hTab, 15);
  EXPECT_EQ(mScreen::cmdH, 17);
  EXPECT_EQ(GameScr::d, 190);

  // The widths 319 and 320 sit on either side of the small-screen limit. The panel is as wide as
  // the canvas up to 176: 175 stays 175 and 319 gives 176. At height 161 the tab height keeps its
  // 24, whereas at 150 above it shrank to 15.
  const struct {
    int w, h;
    bool small, control;
    int widthPanel, hTab;
  } cases[] = {{319, 200, true, true, 176, 24}, {320, 200, false, true, 176, 24}, {175, 161, true, false, 175, 24}};
  for (const auto& c : cases) {
    screen(c.w, c.h);
    // ResetSize leaves these two untouched for some sizes, so without a fresh start a case would
    // see what the one before it left.
    GameCanvas::isTouchControl = false;
    Paint::hTab = 24;
    ExtensionMethods::ResetSize(GameCanvas::instance);
    EXPECT_EQ(GameCanvas::isTouchControlSmallScreen, c.small) << c.w;
    EXPECT_EQ(GameCanvas::isTouchControlLargeScreen, !c.small) << c.w;
    EXPECT_EQ(GameCanvas::isTouchControl, c.control) << c.w;
    EXPECT_EQ(Panel::WIDTH_PANEL, c.widthPanel) << c.w;
    EXPECT_EQ(Paint::hTab, c.hTab) << c.h;
  }
}

TEST_F(LayoutTest, ThePadZoneFollowsTheCanvasWidth) {
  const struct {
    int w, h;
    bool small, medium, large;
    // At width 400 the zone is 132 and not 400 / 3 = 133: the rounded sixth, 66, is doubled. The
    // large pad takes the single 66, starts at a quarter of the height and has the full height.
    int yZone, wZone, hZone;
  } cases[] = {
      {319, 240, true, false, false, 120, 106, 160},  {320, 240, false, true, false, 120, 106, 160},
      {400, 240, false, true, false, 120, 132, 160},  {401, 240, false, false, true, 60, 66, 240},
  };
  for (const auto& c : cases) {
    canvas(c.w, c.h);
    GamePad pad;
    // A value other than 0, so the check below proves that the call writes the field.
    pad.xZone = 7;
    ExtensionMethods::SetGamePadZone(pad);
    EXPECT_EQ(pad.isSmallGamePad, c.small) << c.w;
    EXPECT_EQ(pad.isMediumGamePad, c.medium) << c.w;
    EXPECT_EQ(pad.isLargeGamePad, c.large) << c.w;
    EXPECT_EQ(pad.xZone, 0);
    EXPECT_EQ(pad.yZone, c.yZone) << c.w;
    EXPECT_EQ(pad.wZone, c.wZone) << c.w;
    EXPECT_EQ(pad.hZone, c.hZone) << c.w;
  }
}

TEST_F(LayoutTest, ThePanelIsLaidOutAsTheCustomPageAtEitherEdge) {
  const struct {
    int position, tabs;
    bool touch;
    // The tabs are centred in the width of 176: four of 39 take 156 and leave 10 on each side,
    // five of 34 take 170 and leave 3. At the right edge cmx is 400 - 176 = 224 and X is 226; the
    // tab start and scroll area move by that same 226, from 10 to 236 and from 2 to 228.
    int tabW, startTab, xScroll, X, cmx;
  } cases[] = {
      {0, 4, false, 39, 10, 2, 0, 0},
      {0, 5, true, 34, 3, 2, 0, 0},
      {1, 4, false, 39, 236, 228, 226, 224},
  };
  for (const auto& c : cases) {
    canvas(400, 240);
    Panel::WIDTH_PANEL = 176;
    GameCanvas::isTouch = c.touch;
    Panel panel;
    panel.currentTabName.assign(static_cast<size_t>(c.tabs), {"a", ""});
    // The open tab must end up in lastTabIndex under the custom page's type, which the last check
    // of the loop reads.
    panel.currentTabIndex = 2;
    // Starts with a scroll object in place, so that the check for none shows it was dropped.
    panel.scroll = std::make_shared<Scroll>();
    ExtensionMethods::EmulateSetTypePanel(panel, c.position);
    EXPECT_EQ(panel.typeShop, -1);
    EXPECT_EQ(panel.W, 176);
    EXPECT_EQ(panel.H, 240);
    EXPECT_EQ(panel.ITEM_HEIGHT, 24);
    EXPECT_EQ(panel.position, c.position);
    EXPECT_EQ(panel.TAB_W, c.tabW) << c.tabs << " tabs";
    EXPECT_EQ(panel.startTabPos, c.startTab) << c.position;
    EXPECT_EQ(panel.xScroll, c.xScroll);
    EXPECT_EQ(panel.yScroll, 80);
    EXPECT_EQ(panel.wScroll, 172);
    EXPECT_EQ(panel.hScroll, 144);
    EXPECT_EQ(panel.X, c.X);
    EXPECT_EQ(panel.cmx, c.cmx);
    EXPECT_EQ(panel.cmtoX, c.cmx);
    EXPECT_EQ(panel.cmyLast, std::vector<int>(static_cast<size_t>(c.tabs), 0));
    // With touch no row is selected at first (-1), otherwise the first one is; there is one entry
    // for each tab.
    EXPECT_EQ(panel.lastSelect, std::vector<int>(static_cast<size_t>(c.tabs), c.touch ? -1 : 0));
    EXPECT_FALSE(panel.scroll);
    EXPECT_EQ(panel.lastTabIndex.at(static_cast<size_t>(CustomPanelMenu::TYPE)), 2);
  }
}

TEST(PromptResetTest, ResetTFGivesTheChatBoxBackToPlainChat) {
  ChatTextField box;
  // The fields set here all differ from those of plain chat, so each check after the call proves a
  // write.
  box.strChat = "Nhập ID";
  box.to = "someone";
  box.isShow = true;
  box.tfChat->name = "ID";
  box.tfChat->setIputType(TField::INPUT_TYPE_NUMERIC);
  box.tfChat->maxTextLenght = 9;
  ExtensionMethods::ResetTF(box);
  EXPECT_EQ(box.strChat, "Chat");
  EXPECT_EQ(box.tfChat->name, "chat");
  EXPECT_EQ(box.to, "");
  EXPECT_EQ(box.tfChat->inputType, TField::INPUT_TYPE_ANY);
  EXPECT_EQ(box.tfChat->maxTextLenght, 500);
  EXPECT_FALSE(box.isShow);
}

TEST(ScaleModeNameTest, EachModeHasItsNameAndOthersAreUnknown) {
  // The table below copies the names into its strings when it is built, so the language has to be
  // loaded before it.
  Strings::LoadLanguage(0);
  const struct {
    int mode;
    std::string name;
  } cases[] = {{0, Strings::scaleModeStretchToFill}, {1, Strings::scaleModeScaleAndCrop},
               {2, Strings::scaleModeScaleToFit},    {3, "Unknown"},
               {-1, "Unknown"}};
  for (const auto& c : cases) EXPECT_EQ(ExtensionMethods::GetName(c.mode), c.name) << c.mode;
  // The table compares the result with the same language strings; this literal also fixes the text
  // itself for one mode.
  EXPECT_EQ(ExtensionMethods::GetName(1), "Thu nhỏ vừa màn hình");
}

}  // namespace
