// Frames, menu rows and buttons drawn headless and read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mScreen.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/Menu.h"
#include "client/ui/Paint.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "platform/Renderer.h"
#include "tests/support/HeadlessEngine.h"

namespace {
using namespace CLIENT_NS;

// Opaque black in ARGB order, which is what readPixel returns where the cleared window has not
// been drawn on.
constexpr uint32_t kBlack = 0xff000000u;
// Stand-in art colours (tools/standin_art).
constexpr int kOrnament = 0xCE5E0C, kTileGold = 0xF0C040, kTileTan = 0xDAC9B4, kArtBrown = 0x5A3212;

// Each test gets its own engine, frame and context, but the classes under test keep pictures and
// settings in statics that outlive the fixture. A test that sets a static which TearDown does not
// reset has to put it back itself.
class Frames : public testing::Test {
 protected:
  // The literal coordinates in the tests follow from this size; for example a row of three 60
  // pixel tiles starts at (240 - 180) / 2 = 30.
  static constexpr int kW = 240, kH = 160;

  // The engine comes first because renderer_ points into it, and the frame must be open before it
  // is cleared. The half sizes hw and hh are separate statics and do not follow w and h, so all
  // four are set together.
  void SetUp() override {
    engine_ = testsupport::makeHeadlessEngine(kW, kH);
    renderer_ = &engine_->renderer();
    renderer_->beginFrame();
    renderer_->clear({0, 0, 0, 255});
    mGraphics::zoomLevel = 1;
    Image::setSmoothGraphics(false);
    GameCanvas::w = kW;
    GameCanvas::h = kH;
    GameCanvas::hw = kW / 2;
    GameCanvas::hh = kH / 2;
    GameCanvas::isTouch = false;
    Main::isPC = true;
    mFont::init();
  }
  // Runs before the fixture's members are destroyed, so these static pictures are let go while the
  // engine still exists.
  void TearDown() override {
    GameScr::imgLbtn.reset();
    GameScr::imgLbtnFocus.reset();
    mScreen::keyTouch = -1;
  }

  uint32_t px(int x, int y) { return renderer_->readPixel(x, y); }
  // Whether the pixel has the colour, allowing for the context's 1/256 channel steps.
  bool is(int x, int y, int rgb) {
    const uint32_t p = px(x, y);
    // The shifts pick red, green and blue, so alpha is not compared. A channel wanted as 0xFF
    // passes at 0xFC and fails at 0xFB.
    for (int shift : {16, 8, 0}) {
      const int got = static_cast<int>((p >> shift) & 0xff);
      const int want = (rgb >> shift) & 0xff;
      if (std::abs(got - want) > 3) return false;
    }
    return true;
  }
  // The far edges are exclusive: 50 x 10 at (35, 105) reads columns 35 to 84 and rows 105 to 114.
  // It compares through is(), so near matches count as the colour.
  int countNot(int x0, int y0, int w, int h, int rgb) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) n += !is(x, y, rgb);
    }
    return n;
  }
  // Compares exactly, unlike is(), so a pixel one step away from black already counts as painted.
  int painted() {
    int n = 0;
    for (uint32_t p : renderer_->readPixels({0, 0, kW, kH})) n += p != kBlack;
    return n;
  }
  static std::shared_ptr<Image> solid(int w, int h, uint32_t argb) {
    return Image::createImage(w, h, std::vector<uint32_t>(static_cast<size_t>(w * h), argb));
  }

  std::unique_ptr<platform::Engine> engine_;
  // Borrowed from engine_, and valid for as long as engine_ lives.
  platform::Renderer* renderer_ = nullptr;
  mGraphics g;
};

TEST_F(Frames, PopUpBoxHasItsEdgesStripsFillAndOrnaments) {
  Paint::loadbg();
  // Stops here if loadbg did not fill the corner pictures, since the ornament checks below depend
  // on them.
  ASSERT_TRUE(Paint::goc[0]);
  Paint paint;
  const int x = 40, y = 30, w = 160, h = 80;  // k = 62
  paint.paintPopUp(x, y, w, h, g);

  // The centre of the box: 40 + 160 / 2 = 120 and 30 + 80 / 2 = 70.
  EXPECT_TRUE(is(120, 70, Paint::COLORBACKGROUND)) << std::hex << px(120, 70);
  // Left side: outline, two highlight columns, then the fill.
  EXPECT_TRUE(is(x, 60, 0x8E855B));
  EXPECT_TRUE(is(x + 1, 60, 0xDFD08F));
  EXPECT_TRUE(is(x + 2, 60, 0xDFD08F));
  EXPECT_TRUE(is(x + 3, 60, Paint::COLORBACKGROUND));
  // Right side mirrors it.
  EXPECT_TRUE(is(x + w, 60, 0x8E855B));
  // The right outline lies on x + w itself, so the box spans w + 1 columns, 40 to 200.
  EXPECT_TRUE(is(x + w - 1, 60, 0xDFD08F));
  EXPECT_TRUE(is(x + w - 3, 60, Paint::COLORBACKGROUND));
  // Top and bottom edges left of the centre piece.
  EXPECT_TRUE(is(70, y, 0x8E855B));
  EXPECT_TRUE(is(70, y + 1, 0xDFD08F));
  EXPECT_TRUE(is(70, y + 2, 0xDFD08F));
  EXPECT_TRUE(is(70, y + 3, Paint::COLORBACKGROUND));
  // The bottom outline likewise lies on y + h, row 110.
  EXPECT_TRUE(is(70, y + h, 0x8E855B));
  EXPECT_TRUE(is(70, y + h - 1, 0xDFD08F));
  EXPECT_TRUE(is(70, y + h - 3, Paint::COLORBACKGROUND));
  // Ornaments: the top-left corner and the top centre piece.
  EXPECT_TRUE(is(x + 2, y + 3, kOrnament));
  EXPECT_TRUE(is(x + w / 2, y + 4, kOrnament));
  EXPECT_TRUE(is(x + w / 2, y + h - 3, kOrnament)) << "bottom centre piece";
  // Nothing outside.
  EXPECT_EQ(px(x - 8, 60), kBlack);
  EXPECT_EQ(px(x + w + 8, 60), kBlack);
}

TEST_F(Frames, SimpleFrameAndInputBoxWithoutLines) {
  Paint paint;
  paint.paintFrameSimple(10, 10, 30, 20, g);
  // This frame ends inside its size, unlike the pop-up box: 30 x 20 at (10, 10) covers columns 10
  // to 39 and rows 10 to 29, so column 40 is still black.
  EXPECT_TRUE(is(10, 10, 0x664400));
  EXPECT_TRUE(is(11, 11, 0xDAC9B4));
  EXPECT_TRUE(is(39, 29, 0x664400));
  EXPECT_EQ(px(40, 10), kBlack);

  // Wipes the first frame so that its pixels cannot satisfy the checks on the input box.
  renderer_->clear({0, 0, 0, 255});
  // Plain green stands out from the fill and the outline, so the corner checks show where this
  // picture was put.
  GameCanvas::imgBorder[2] = solid(16, 16, 0xff00ff00u);
  // With no lines of text the middle of the box shows the bare fill.
  paint.paintInputDlg(g, 60, 40, 100, 60, {});
  EXPECT_TRUE(is(110, 70, 0xDAC9B4)) << "filled";
  EXPECT_TRUE(is(60 + 8, 40 + 8, 0x00FF00)) << "top-left corner";
  EXPECT_TRUE(is(60 + 100 - 8, 40 + 60 - 8, 0x00FF00)) << "bottom-right corner";
  EXPECT_TRUE(is(110, 40, 0xCE5E0C)) << "outline";
  // The array is static; without this the green square would reach later tests.
  GameCanvas::imgBorder[2].reset();
}

TEST_F(Frames, MenuRowSlidesUpAndShowsTheSelectedTile) {
  Menu::loadBg();
  ASSERT_TRUE(Menu::imgMenu1);
  MyVector<std::shared_ptr<Command>> items;
  for (const char* c : {"Alpha", "Beta", "Gamma"}) items.addElement(std::make_shared<Command>(c, 1));
  Menu menu;
  menu.startAt(items, 0);
  // Three tiles of 60 centred on 240 start at 30. The top comes from 160 - 60 - 24 - 2 + 27 = 101.
  ASSERT_EQ(menu.menuX, 30);
  ASSERT_EQ(menu.menuY, 101);

  // The tiles start below the screen.
  menu.paintMenu(g);
  EXPECT_EQ(painted(), 0);

  // The bound of 40 ends the loop even if the row never settles. Only updateMenu runs, so no key
  // or pointer input can change the selection.
  for (int i = 0; i < 40 && menu.isScrolling(); ++i) menu.updateMenu();
  renderer_->clear({0, 0, 0, 255});
  menu.paintMenu(g);
  // Tile i at x = 30 + 60 i + 1, 58 wide; entry 0 is selected.
  EXPECT_TRUE(is(31, 101, kArtBrown));
  EXPECT_TRUE(is(35, 105, kTileGold));
  EXPECT_TRUE(is(95, 105, kTileTan));
  EXPECT_TRUE(is(155, 105, kTileTan));
  // Tile 0 covers columns 31 to 88 and tile 1 starts at 91, which leaves 89 and 90 black.
  EXPECT_EQ(px(89, 120), kBlack) << "gap between tiles";
  EXPECT_EQ(px(30, 120), kBlack);
  // Each caption is written across its tile's middle.
  EXPECT_GT(countNot(41, 122, 38, 14, kTileGold), 5);
  EXPECT_GT(countNot(101, 122, 38, 14, kTileTan), 5);
  EXPECT_EQ(countNot(35, 105, 50, 10, kTileGold), 0) << "no text above the middle";

  // The row is drawn shifted by the scroll.
  Menu::cmx = 20;
  renderer_->clear({0, 0, 0, 255});
  menu.paintMenu(g);
  // The pixel seen at column 35 before is now at 15. The last tile moves from 151-208 to 131-188,
  // so column 205 is empty.
  EXPECT_TRUE(is(15, 105, kTileGold));
  EXPECT_EQ(px(205, 120), kBlack);
}

TEST_F(Frames, DrawnButtonStretchesItsMiddleTile) {
  const auto red = solid(10, 24, 0xffff0000u), green = solid(10, 24, 0xff00ff00u), blue = solid(10, 24, 0xff0000ffu);
  // A width of 76 from x 5 ends at column 80. Both ends keep their 10 pixels, which leaves 56 for
  // the middle: not a whole number of 10 pixel tiles, yet it must meet the right end exactly.
  Command::paintOngMau(red.get(), green.get(), blue.get(), 5, 10, 76, g);
  for (int x = 5; x <= 14; ++x) EXPECT_TRUE(is(x, 20, 0xFF0000)) << x;
  for (int x = 15; x <= 70; ++x) EXPECT_TRUE(is(x, 20, 0x00FF00)) << x;
  for (int x = 71; x <= 80; ++x) EXPECT_TRUE(is(x, 20, 0x0000FF)) << x;
  EXPECT_EQ(px(81, 20), kBlack);
  EXPECT_EQ(px(40, 34), kBlack) << "24 high";
  EXPECT_TRUE(is(40, 33, 0x00FF00));
}

TEST_F(Frames, SoftKeyBarDrawsEachCommandAtItsPlace) {
  // One colour for each way of drawing: red for the plain soft-key picture, blue for the focused
  // one, green for a button drawn from its three pieces.
  GameScr::imgLbtn = solid(70, 24, 0xffff0000u);
  GameScr::imgLbtnFocus = solid(70, 24, 0xff0000ffu);
  Command::btn0left = solid(10, 24, 0xff00ff00u);
  Command::btn0mid = solid(10, 24, 0xff00ff00u);
  Command::btn0right = solid(10, 24, 0xff00ff00u);
  Paint paint;
  const int b = kH - mScreen::cmdH;  // 134

  // An empty caption draws nothing.
  paint.paintCmdBar(g, std::make_shared<Command>("", 1), nullptr, nullptr);
  EXPECT_EQ(painted(), 0);

  // A left command at (0, 1) draws itself; a right command at x 0 takes the default place.
  auto left = std::make_shared<Command>("Go", 1, 0, 1);
  auto right = std::make_shared<Command>("Back", 1, 0, 1);
  auto center = std::make_shared<Command>("Mid", 1);
  // Marks the centre slot as touched, so that slot takes the focus picture.
  mScreen::keyTouch = 1;
  paint.paintCmdBar(g, left, center, right);
  EXPECT_TRUE(is(40, 4, 0x00FF00)) << "drawn button at the command's place";
  // The left slot of the bar stays empty because that command was drawn at the top of the window.
  EXPECT_EQ(px(40, b + 10), kBlack);
  EXPECT_TRUE(is(kW - 71 + 2, b + 2, 0xFF0000)) << "right soft-key picture";
  EXPECT_TRUE(is(kW / 2 - 35 + 2, b + 2, 0x0000FF)) << "centre slot under the pointer";
  EXPECT_EQ(Paint::lenCaption, mFont::tahoma_7b_dark->getWidth("Back"));

  // Static like imgLbtn, but not covered by TearDown.
  Command::btn0left.reset();
  Command::btn0mid.reset();
  Command::btn0right.reset();
}

// A soft-key caption wider than its slot is moved in from the window's edge,
// never cut: drawn in the bar it has the ink of the same caption drawn in the
// middle of the window, all of it inside.
TEST_F(Frames, SoftKeyCaptionsStayInsideTheWindow) {
  const auto& font = mFont::tahoma_7b_dark;
  ASSERT_TRUE(font);
  // The columns holding ink (not the white ground) in the rows of the bar.
  const auto inkColumns = [&] {
    std::vector<int> cols;
    for (int x = 0; x < kW; ++x) {
      for (int y = kH - mScreen::cmdH; y < kH; ++y) {
        if (!is(x, y, 0xFFFFFF)) {
          cols.push_back(x);
          // One inked pixel is enough, so each column is listed once and in rising order; front()
          // and back() are then the leftmost and rightmost ink.
          break;
        }
      }
    }
    return cols;
  };
  Paint paint;
  for (const std::string caption : {"Quên mật khẩu", "Forgot password"}) {
    SCOPED_TRACE(caption);
    // A caption that fits its slot would not need moving, and the test would prove nothing.
    ASSERT_GT(font->getWidth(caption), 70) << "wider than a soft-key slot";
    renderer_->clear({255, 255, 255, 255});
    // The reference: in the middle of the window the caption has room on both sides, so its full
    // ink is measured.
    font->drawString(g, caption, kW / 2, kH - mScreen::cmdH + 6, mFont::CENTER);
    const std::vector<int> whole = inkColumns();
    ASSERT_FALSE(whole.empty());
    const int width = whole.back() - whole.front();
    for (const bool leftKey : {true, false}) {
      SCOPED_TRACE(leftKey ? "left soft key" : "right soft key");
      const auto cmd = std::make_shared<Command>(caption, 1);
      renderer_->clear({255, 255, 255, 255});
      paint.paintCmdBar(g, leftKey ? cmd : nullptr, nullptr, leftKey ? nullptr : cmd);
      const std::vector<int> drawn = inkColumns();
      ASSERT_FALSE(drawn.empty());
      EXPECT_EQ(drawn.back() - drawn.front(), width);
      // At least one blank column must remain on each side, because ink touching the edge could
      // have been cut there.
      EXPECT_GT(drawn.front(), 0);
      EXPECT_LT(drawn.back(), kW - 1);
    }
  }
}

}  // namespace
