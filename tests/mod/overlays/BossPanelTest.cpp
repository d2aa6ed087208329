// The boss panel drawn in a headless frame: what shows while off, collapsed,
// empty and with more entries than fit, the hunted row, the compact phone
// metrics and a row wider than the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mod/foundation/Strings.h"
#include "tests/client/world/FrameCapture.h"
#include "tests/mod/overlays/BossFixture.h"
#include "tests/mod/overlays/OverlaySkin.h"

namespace {

using namespace CLIENT_NS;
using bosstest::BossFixture;
using testsupport::near;

// The height lies above 340, so a test gets the compact phone metrics only if it lowers
// GameCanvas::h itself. The panel hangs at the right edge, which is why the checks for an empty
// picture scan the right half.
constexpr int kW = 800, kH = 480;
// The arrow pictures of the monster HP picture: active, greyed, collapse.
constexpr uint32_t kActive = 0xFF0000, kGreyed = 0x0000FF, kCollapse = 0x00FF00;

// A colour with its alpha over black, as 0xRRGGBB.
uint32_t over(const EngineColor& c) {
  // Over black a blended channel is just value times alpha. Adding 0.5 rounds to the nearest step:
  // a channel of 1 with alpha 0.5 is 127.5 and becomes 128.
  const auto ch = [&](float v) { return static_cast<uint32_t>(v * c.a * 255.0f + 0.5f); };
  return ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

class BossPanelTest : public BossFixture, public world::FrameCapture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    // The skip leaves SetUp at once, so nothing below it runs. GoogleTest still calls TearDown
    // afterwards.
    if (!skin_.install({{18, kCollapse}, {24, kActive}, {54, kGreyed}})) {
      GTEST_SKIP() << "fonts-dejavu-core not installed";
    }
    mapNames(30);
    TileMap::mapID = 1;
    Main::isPC = true;
    GameCanvas::w = kW;
    GameCanvas::h = kH;
    openFrame(kW, kH);
    // The expected colours from over() hold only on opaque black, so the frame starts with it.
    renderer_->clear({0, 0, 0, 255});
    Boss::isEnabled = true;
  }
  void TearDown() override {
    skin_.restore();
    Main::isPC = true;
    // Moves the pointer away from the panel, so that a row hovered in one test is not hovered in
    // the next.
    GameCanvas::pointerMouse(0, 0);
    BossFixture::TearDown();
  }
  static void bosses(int n) {
    // Map 7 is not the current map 1, and B1 is the oldest entry.
    for (int i = 1; i <= n; ++i) Boss::AddBoss("BOSS B" + std::to_string(i) + " appear at map 7");
  }
  int paint() { return Boss::Paint(50, g); }
  // Pixels of a rectangle that are not the given colour.
  int unlike(int x, int y, int w, int h, uint32_t colour, int tolerance = 3) {
    // Counts the pixels outside the tolerance, so 0 means the whole rectangle has the colour.
    int n = 0;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) n += near(px(i, j), colour, tolerance) ? 0 : 1;
    }
    return n;
  }
  // The centre of an arrow icon of a button at (x, y).
  uint32_t arrowAt(const Boss::Point& b) {
    // The icon is 9 by 6 pixels and centred in its button. With a bar 20 wide it starts at (20 -
    // 9) / 2 = 5, and adding 4 gives column 9, the icon's middle.
    return px(b.x + (Boss::scrollBarWidth - 9) / 2 + 4, b.y + (Boss::scrollArrowHeight - 6) / 2 + 3);
  }

 private:
  modtest::OverlaySkin skin_;
};

TEST_F(BossPanelTest, OffItDrawsNothingAndTakesNoRoom) {
  bosses(3);
  Boss::isEnabled = false;
  // A value that no layout would give by chance. Paint gets 120 as its top, so a 77 afterwards
  // proves that it returned before storing the position.
  Boss::y = 77;
  EXPECT_EQ(Boss::Paint(120, g), 0);
  EXPECT_EQ(Boss::y, 77) << "the last painted top stays";
  EXPECT_EQ(unlike(kW / 2, 0, kW / 2, 200, 0), 0);
}

TEST_F(BossPanelTest, CollapsedOnlyTheTitleLineShowsWithTheStopButton) {
  bosses(3);
  Boss::isCollapsed = true;
  // Travel under way is enough to bring up the stop button; no boss is hunted here.
  ZiviController::gI().start(12);
  const int used = paint();
  EXPECT_EQ(used, Boss::titleHeight + 4);
  const int tb = Boss::GetTitleBoxWidth();
  // One pixel in from the box's left edge and one below the top of 50, which is inside the frame.
  EXPECT_TRUE(near(px(kW - Boss::x - tb + 1, 51), over(Boss::colorHover))) << "the title box";
  const auto c = Boss::getCancelButton();
  EXPECT_TRUE(near(px(c.x, c.y + 3), 0xFFFFFF)) << "the stop button's outline";
  EXPECT_TRUE(near(px(c.x + 1, c.y + 1), over(Boss::colorCancelBg)));
  const auto col = Boss::getCollapseButton();
  EXPECT_TRUE(near(px(col.x + Boss::collapseButtonW / 2, col.y + Boss::collapseButtonH / 2), kCollapse));
  // The scan starts just under the title line, where the rows of the three listed bosses would be
  // if the panel were open.
  EXPECT_EQ(unlike(kW / 2, 50 + Boss::titleHeight + 1, kW / 2, 100, 0), 0) << "no rows";
}

TEST_F(BossPanelTest, AnEmptyListShowsThePlaceholderRow) {
  const int used = paint();
  // The same sum as for a filled list with a row count of one: an empty list takes the room of a
  // single row.
  EXPECT_EQ(used, Boss::distanceBetweenLines + Boss::titleHeight - Boss::rowGap + 11);
  const auto p = Boss::GetPanelGeometry(Boss::GetVisibleBossCapacity());
  EXPECT_TRUE(near(px(p.contentX + 2, p.listStartY + 1), over(Boss::colorBg)));
  EXPECT_TRUE(near(px(p.boxX + 1, p.boxY + 2), over(Boss::colorDimBg)));
  EXPECT_TRUE(near(px(p.boxX, p.boxY + 2), 0xFFEB04)) << "the yellow frame";
  // Smoothed letter edges mix yellow with the background, so the tolerance is wide and only a
  // minimum number of pixels is asked for.
  int yellow = 0;
  for (int x = p.contentX; x < p.contentX + p.contentWidth; ++x) {
    for (int y = p.listStartY; y < p.listStartY + Boss::rowHeight; ++y) yellow += near(px(x, y), 0xFFEB04, 60) ? 1 : 0;
  }
  EXPECT_GT(yellow, 20) << "the placeholder text in yellow";
  EXPECT_EQ(Boss::maxLength, Utils::getWidth(*Boss::cachedEmptyStyle, Strings::bossListEmpty));
}

TEST_F(BossPanelTest, SevenEntriesOnPcScrollWithArrowsThatShowWhereTheyCanGo) {
  bosses(7);
  const int used = paint();
  // Six of the seven rows fit. Each pitch includes a gap, and the gap after the last row is taken
  // off again.
  EXPECT_EQ(used, 6 * Boss::distanceBetweenLines + Boss::titleHeight - Boss::rowGap + 11);
  std::vector<int> rows;
  for (const auto& b : Boss::listBosses) rows.push_back(b->cachedRowNum);
  // A row number is the entry's place in the list counted from 1, stored when the row is painted.
  // B1 was never painted and still has -1.
  EXPECT_EQ(rows, (std::vector<int>{-1, 2, 3, 4, 5, 6, 7})) << "the newest six";
  const int cap = Boss::GetVisibleBossCapacity();
  const auto up = Boss::getButtonUp(), down = Boss::getButtonDown(cap);
  EXPECT_TRUE(near(arrowAt(up), kActive)) << "older rows above";
  EXPECT_TRUE(near(arrowAt(down), kGreyed)) << "nothing newer";
  EXPECT_TRUE(near(px(up.x + 2, up.y + Boss::scrollArrowHeight + 1), over(Boss::colorScrollBg)))
      << "the track above the thumb";

  // The offset counts rows back from the newest. With seven entries and six rows, 1 is the
  // furthest it goes: B1 to B6 show and the arrows swap colours.
  Boss::offset = 1;
  // The panel colours are translucent, so painting over the last frame would blend twice and miss
  // the expected values.
  renderer_->clear({0, 0, 0, 255});
  paint();
  EXPECT_EQ(Boss::listBosses.front()->cachedRowNum, 1);
  EXPECT_EQ(Boss::listBosses.back()->cachedRowNum, 7) << "out of the window: not refreshed";
  EXPECT_TRUE(near(arrowAt(up), kGreyed));
  EXPECT_TRUE(near(arrowAt(down), kActive));
  const auto bar = Boss::getScrollBar(cap);
  EXPECT_TRUE(near(px(up.x + 1, up.y + Boss::scrollArrowHeight + 1), over(Boss::colorThumbBorder)))
      << "the thumb at the top with the oldest rows";
  EXPECT_GT(bar.thumbHeight, 0);
}

TEST_F(BossPanelTest, TheHuntedRowIsGreenWithAMarkEvenHovered) {
  bosses(3);
  Boss::targetAutoBoss = Boss::listBosses[1];
  // This first paint sets the layout metrics that the geometry below is computed from.
  paint();
  const auto p = Boss::GetPanelGeometry(Boss::GetVisibleBossCapacity());
  const int rowY = p.listStartY + Boss::distanceBetweenLines;
  // The pointer goes onto the hunted row itself: the tracking colour has to win over the hover
  // colour.
  GameCanvas::pointerMouse(p.contentX + 1, rowY + 1);
  renderer_->clear({0, 0, 0, 255});
  paint();
  EXPECT_TRUE(near(px(p.contentX, rowY + 1), over(Boss::colorTrackingRow)));
  EXPECT_TRUE(near(px(p.contentX, p.listStartY + 1), over(Boss::colorBg))) << "another row";
  // rfind with position 0 tests only the start of the text. The mark belongs to the rich text
  // alone; the plain text starts with the number.
  EXPECT_EQ(Boss::listBosses[1]->cachedRichText.rfind("<color=#00ff99ff>►</color> 2. ", 0), 0u);
  EXPECT_EQ(Boss::listBosses[1]->cachedPlainText.rfind("2. B2 - ", 0), 0u);
  // The counter-check: a row that is not hunted does take the hover colour, so the pointer
  // position is really used.
  GameCanvas::pointerMouse(p.contentX + 1, p.listStartY + 1);
  renderer_->clear({0, 0, 0, 255});
  paint();
  EXPECT_TRUE(near(px(p.contentX, p.listStartY + 1), over(Boss::colorHover))) << "a hovered row";
  EXPECT_TRUE(near(px(p.contentX + 3, p.listStartY + Boss::rowHeight - 1), 0xFFFFFF)) << "underlined";
}

TEST_F(BossPanelTest, APhoneScreenLowerThan340UsesTheCompactMetrics) {
  Main::isPC = false;
  GameCanvas::h = 320;
  bosses(2);
  paint();
  // The row follows the measured text height plus 5, but never gets lower than 18 here or 20 with
  // the taller screen below.
  EXPECT_EQ(Boss::rowHeight, std::max(Boss::cachedMeasuredItemH + 5, 18));
  EXPECT_EQ(Boss::rowGap, 3);
  EXPECT_EQ(Boss::scrollBarWidth, 20);
  EXPECT_EQ(Boss::cachedItemStyle->font->pointSize(), 9);
  EXPECT_EQ(Boss::cachedTitleStyle->font->pointSize(), 10);
  EXPECT_TRUE(Boss::cachedItemStyle->font->bold());
  EXPECT_TRUE(Boss::cachedEmptyStyle->font->italic());
  // Keeps the font pointer, so the comparison after the next paint tells whether it is the same
  // object and not merely an equal font.
  const auto rebuilt = Boss::cachedItemStyle->font;
  paint();
  EXPECT_EQ(Boss::cachedItemStyle->font, rebuilt) << "no rebuild without a change";
  GameCanvas::h = 400;
  paint();
  EXPECT_EQ(Boss::cachedItemStyle->font->pointSize(), 10) << "the phone metrics again";
  EXPECT_EQ(Boss::rowHeight, std::max(Boss::cachedMeasuredItemH + 5, 20));
}

TEST_F(BossPanelTest, ARowWiderThanThePanelIsClippedInsideTheRow) {
  Boss::AddBoss("BOSS " + std::string(300, 'W') + " appear at map 7");
  paint();
  const auto p = Boss::GetPanelGeometry(Boss::GetVisibleBossCapacity());
  // The checks below mean something only if the text really is wider than the panel, so the test
  // stops here otherwise.
  ASSERT_LT(p.contentWidth, Boss::listBosses[0]->cachedPlainWidth);
  const uint32_t row = over(Boss::colorBg);
  EXPECT_EQ(unlike(p.contentX, p.listStartY, 2, Boss::rowHeight, row), 0) << "2 pixels kept clear on the left";
  EXPECT_EQ(unlike(p.contentX + p.contentWidth - 2, p.listStartY, 2, Boss::rowHeight, row), 0) << "and on the right";
  // Makes sure that the clear margins do not come from a row with no text at all.
  EXPECT_GT(unlike(p.contentX + 2, p.listStartY, p.contentWidth - 4, Boss::rowHeight, row), 50) << "the text";
}

}  // namespace
