/*
 * Checks the text helpers for measuring, shortening and number formatting, and the helpers that
 * lay out the chat box and answer the back key. The text tests replace the real font with fixed
 * metrics, so each expected size can be worked out by hand. The rest work on the client's static
 * screen and dialog state, which a fixture member or the test itself has to put back. The layout
 * helper reads the field size left by the call before, so the order and number of its calls
 * matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mScreen.h"
#include "client/text/mResources.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/InputDlg.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/TField.h"
#include "client/ui/TextStyle.h"
#include "client/ui/mGraphics.h"
#include "mod/foundation/Utils.h"
#include "platform/Utf8.h"
#include "tests/mod/support/CanvasStatics.h"

namespace {
using namespace CLIENT_NS;

// Measures every code point as half the point size wide, and a line as the
// point size plus 3 high.
class FakeMetrics : public TextMetrics {
 public:
  int pointSize() const override { return 10; }
  // Decoding comes before counting, so a letter of several bytes counts once: "Đường" is 5 code
  // points and 5 x 10 / 2 = 25 wide at size 10.
  int lineWidth(std::string_view s, int size) const override {
    return static_cast<int>(platform::utf8::decode(s).size()) * size / 2;
  }
  int lineHeight(int size) const override { return size + 3; }
};

TextStyle fakeStyle() {
  TextStyle style;
  style.metrics = std::make_shared<FakeMetrics>();
  return style;
}

// The zoom level is a static that the measuring tests change, so it is saved before each test and
// put back after it.
class UtilsTextTest : public testing::Test {
 protected:
  void SetUp() override { savedZoom_ = mGraphics::zoomLevel; }
  void TearDown() override { mGraphics::zoomLevel = savedZoom_; }
  int savedZoom_ = 1;
};

TEST_F(UtilsTextTest, WidthAndHeightMeasureTagsAsDrawn) {
  const TextStyle style = fakeStyle();
  const struct {
    const char* text;
    int zoom, width, height;
  } cases[] = {
      {"abcd", 1, 20, 13},                            // 20 x 1.025 = 20.5
      {"abcd", 2, 10, 6},                             // 10.25; 13 / 2
      {"<color=cyan>abcd</color>", 1, 20, 13},        // the tags take no room
      {"<color=#FF000080>ab</color>cd", 1, 20, 13},
      {"<size=20>ab</size>cd", 1, 30, 23},            // 30.75; the tall run sets the line
      {"ab\n<size=20>c</size>", 1, 10, 36},           // widest line; lines stacked
      {"<b>ab</b>", 1, 46, 13},                       // not a tag of ours: text
      {"</color>ab", 1, 51, 13},                      // a close without its open: text
      {"Đường", 1, 25, 13},                           // code points, not bytes
      {"", 1, 0, 0},
  };
  for (const auto& c : cases) {
    mGraphics::zoomLevel = c.zoom;
    EXPECT_EQ(Utils::getWidth(style, c.text), c.width) << c.text << " zoom " << c.zoom;
    EXPECT_EQ(Utils::getHeight(style, c.text), c.height) << c.text << " zoom " << c.zoom;
  }
}

TEST_F(UtilsTextTest, TrimUntilFitShortensFromTheEndWithAnEllipsis) {
  mGraphics::zoomLevel = 1;
  const TextStyle style = fakeStyle();
  const struct {
    const char* text;
    int width;
    const char* expected;
  } cases[] = {
      {"abcdefghij", 60, "abcdefghij"},  // fits
      {"abcdefghij", 50, "abcdefghij"},  // padded 51, within the factor
      {"abcdefghij", 49, "abcdefghij"},  // 51 / 1.025 = 49.75, cut to 49
      {"abcdefghij", 48, "abcdef..."},   // 9 x 5.125 = 46 fits, 10 x 5.125 = 51 not
      {"ab  cdefghij", 30, "ab..."},     // "ab " fits; its blank is trimmed
      {"Tiếng Việt dài", 40, "Tiến..."},  // whole characters removed
      {"abcdefghij", 10, "..."},         // not even the ellipsis fits
      {"", 0, ""},
  };
  // The whole text is tested with the 1.025 factor taken out again, a shortened one with the
  // factor left in. So "Tiếng..." with 8 x 5.125 = 41 does not fit in 40, and one more letter
  // goes. In the case of 30, "ab " and the ellipsis make 30.75, cut to 30, which fits; the blank
  // is dropped after that. The ellipsis comes back even where it is too wide itself.
  for (const auto& c : cases) EXPECT_EQ(Utils::TrimUntilFit(c.text, style, c.width), c.expected) << c.text << " in " << c.width;
}

TEST_F(UtilsTextTest, FormatWithSIPrefix) {
  const struct {
    double number;
    const char* text;
  } cases[] = {
      {950, "950"},       {1500, "1.5k"},       {1234567, "1.23M"},  {999999, "1000k"},  {-2500, "-2.5k"},
      {0.5, "0.5"},       {1e18, "1000000T"},   {2e9, "2B"},         {0, "0"},           {1000, "1k"},
      {999, "999"},       {1e6, "1M"},          {1e15, "1000T"},     {-0.004, "0"},      {12.345, "12.35"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
  };
  // The unit is chosen by magnitude before rounding to two decimals, so 999999 stays in thousands
  // and shows as "1000k" and not "1M". T is the largest unit, so 1e18 runs on to "1000000T". A
  // value that rounds to nothing loses its minus sign, and NaN shows as "0".
  for (const auto& c : cases) EXPECT_EQ(Utils::FormatWithSIPrefix(c.number), c.text) << c.number;
}

class ResetTextFieldTest : public testing::Test {
 protected:
  modtest::CanvasStatics saved_;
};

TEST_F(ResetTextFieldTest, ATouchScreenLaysTheChatBoxOutFromThePreviousFieldSize) {
  modtest::CanvasStatics::canvas(720, 320);
  GameCanvas::isTouch = true;
  Main::isPC = false;
  mScreen::cmdH = 26;
  mScreen::ITEM_HEIGHT = 22;
  mResources::loadLanguague(mResources::ENGLISH);
  ChatTextField box;
  // The box is sized from this old width: 250 + 20 = 270, centred at (720 - 270) / 2 = 225. Only
  // afterwards does the field itself grow to 714, which leaves 3 pixels on either side of the 720
  // canvas.
  box.tfChat->width = 250;
  box.tfChat->height = 20;
  // A centre command is planted so that the check below proves the reset removes it.
  box.center = std::make_shared<Command>("x", 1);
  Utils::ResetTextField(&box);
  EXPECT_EQ(box.w, 270);
  EXPECT_EQ(box.h, 76);
  EXPECT_EQ(box.x, 225);
  EXPECT_EQ(box.y, 227);
  EXPECT_EQ(box.tfChat->y, 260);
  ASSERT_TRUE(box.left && box.right);
  EXPECT_FALSE(box.center);
  EXPECT_EQ(box.left->caption, mResources::OK);
  EXPECT_EQ(box.right->caption, mResources::DELETE);
  EXPECT_EQ(box.left->idAction, 8000);
  EXPECT_EQ(box.right->idAction, 8001);
  EXPECT_EQ(box.left->actionListener, &box);
  EXPECT_EQ(box.left->y, 290);
  EXPECT_EQ(box.right->y, 290);
  EXPECT_EQ(box.left->x, 287);
  EXPECT_EQ(box.right->x, 365);
  EXPECT_EQ(box.yBegin, 260);
  EXPECT_EQ(box.yUp, 120);
  EXPECT_EQ(box.tfChat->width, 714);
  EXPECT_EQ(box.tfChat->x, 3);
  EXPECT_EQ(box.tfChat->height, 24);
  EXPECT_EQ(box.tfChat->maxTextLenght, 80);
  EXPECT_TRUE(box.tfChat->isFocus);
  EXPECT_EQ(box.tfChat->name, "chat");

  // A second call settles the box on the new field size.
  Utils::ResetTextField(&box);
  // The box now follows the field as the first call left it, 714 + 20 = 734, which is wider than
  // the canvas. The call with null after it must simply return.
  EXPECT_EQ(box.w, 734);
  Utils::ResetTextField(nullptr);
}

TEST_F(ResetTextFieldTest, APcKeepsTheBoxAndFieldNarrow) {
  modtest::CanvasStatics::canvas(720, 320);
  GameCanvas::isTouch = false;
  Main::isPC = true;
  mScreen::cmdH = 26;
  ChatTextField box;
  // A field of 400 makes the box 420 wide at first, so x is (720 - 420) / 2 = 150. The width is
  // then cut to 320 without centring again, and the right button is placed from the old x and the
  // new width.
  box.tfChat->width = 400;
  box.tfChat->height = 20;
  Utils::ResetTextField(&box);
  EXPECT_EQ(box.w, 320);
  EXPECT_EQ(box.x, 150) << "placed before the width is cut";
  EXPECT_EQ(box.right->x, 150 + 320 - 68);
  EXPECT_EQ(box.left->y, 320 - 26 + 1);
  EXPECT_EQ(box.tfChat->width, 250);
}

TEST(UtilsBackKeyTest, TheBackKeyEndsAMessageDialogButLeavesAnInputDialogOpen) {
  // Under an input dialog the next layer, the chat box, is what closes.
  const auto input = std::make_shared<InputDlg>();
  GameCanvas::currentDialog = input;
  ChatTextField::gI().isShow = true;
  Utils::CheckBackButtonPress();
  EXPECT_EQ(GameCanvas::currentDialog, input);
  EXPECT_FALSE(ChatTextField::gI().isShow);

  // A message dialog takes the press itself, so the chat box beneath stays open until another
  // press. Both are statics, and the test clears them at its end for the tests that follow.
  GameCanvas::currentDialog = std::make_shared<MsgDlg>();
  ChatTextField::gI().isShow = true;
  Utils::CheckBackButtonPress();
  EXPECT_FALSE(GameCanvas::currentDialog);
  EXPECT_TRUE(ChatTextField::gI().isShow) << "one layer per press";
  ChatTextField::gI().isShow = false;
  GameCanvas::currentDialog.reset();
}

TEST(UtilsBackKeyTest, TheLastKeyPressTimeIsTheCanvasOne) {
  // The value needs more than 32 bits, so a narrower type anywhere on the way would change it.
  GameCanvas::lastTimePress = 123456789012LL;
  EXPECT_EQ(Utils::GetLastTimePress(), 123456789012LL);
  GameCanvas::lastTimePress = 0;
}

}  // namespace
