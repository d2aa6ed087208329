// The toolbox's immediate drawing, read back from a headless frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "client/world/GameScr.h"
#include "client/world/IMapObject.h"
#include "mod/look/CustomGraphics.h"
#include "tests/client/ui/DrawingFixture.h"

namespace drawing {
namespace {

using CLIENT_NS::CustomGraphics;
using CLIENT_NS::EngineColor;

constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kGreen = 0xFF00FF00u,
                   kYellow = 0xFFFFFF00u;
const EngineColor kWhiteInk{1, 1, 1, 1}, kRedInk{1, 0, 0, 1};

class ImmediateDrawing : public DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    CustomGraphics::guiColor = {1, 1, 1, 1};
    CustomGraphics::cachedTextures.clear();
    clear();
  }
  // The painted pixels of the frame.
  std::vector<std::pair<int, int>> painted() {
    std::vector<std::pair<int, int>> out;
    const auto all = renderer_->readPixels({0, 0, kWidth, kHeight});
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (all[static_cast<size_t>(y) * kWidth + x] != kBlack) out.emplace_back(x, y);
    return out;
  }
  // 8 x 8: quadrants red, green (top right), blue, yellow.
  static std::shared_ptr<Image> quadrants() {
    std::vector<uint32_t> px;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) px.push_back(y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kYellow));
    return picture(8, 8, px);
  }
};

TEST_F(ImmediateDrawing, LinesAreCentredOnTheirPoints) {
  CustomGraphics::DrawLine({10, 20}, {50, 20}, kRedInk, 4, false);
  EXPECT_EQ(px(30, 18), kRed);
  EXPECT_EQ(px(30, 21), kRed);
  EXPECT_EQ(px(30, 17), kBlack);
  EXPECT_EQ(px(30, 22), kBlack);
  EXPECT_EQ(px(9, 20), kBlack);
  EXPECT_EQ(px(50, 20), kBlack);
  EXPECT_EQ(paintedCount(), 40 * 4);
  // The GUI colour stays the line's.
  EXPECT_EQ(CustomGraphics::guiColor.toArgb(), kRed);

  // A vertical one, and one too short to draw.
  clear();
  CustomGraphics::DrawLine({20, 10}, {20, 30}, kWhiteInk, 2, false);
  EXPECT_EQ(px(19, 20), kWhite);
  EXPECT_EQ(px(20, 20), kWhite);
  EXPECT_EQ(px(21, 20), kBlack);
  EXPECT_EQ(paintedCount(), 2 * 20);
  clear();
  CustomGraphics::DrawLine({20, 10}, {20.0005f, 10}, kWhiteInk, 8, false);
  EXPECT_EQ(paintedCount(), 0);

  // Anti-aliased: three times as wide, the middle third solid.
  clear();
  CustomGraphics::DrawLine({10, 30}, {50, 30}, kWhiteInk, 3, true);
  EXPECT_EQ(px(30, 30), kWhite);
  EXPECT_EQ(px(30, 25), kBlack);
  EXPECT_EQ(px(30, 35), kBlack);
}

TEST_F(ImmediateDrawing, BezierSegments) {
  const CustomGraphics::Point s{10, 10}, st{30, 50}, e{80, 20}, et{60, 0};
  CustomGraphics::DrawBezierLine(s, st, e, et, kWhiteInk, 2, false, 0);
  EXPECT_EQ(paintedCount(), 0);
  // One segment: the straight line from start to end.
  CustomGraphics::DrawBezierLine(s, st, e, et, kWhiteInk, 2, false, 1);
  const auto curve = painted();
  clear();
  CustomGraphics::DrawLine(s, e, kWhiteInk, 2, false);
  EXPECT_EQ(painted(), curve);
  // The curve's ends and middle.
  const auto mid = CustomGraphics::CubeBezier(s, st, e, et, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, (10 + 3 * 30 + 3 * 60 + 80) / 8.0f);
  EXPECT_FLOAT_EQ(mid.y, (10 + 3 * 50 + 3 * 0 + 20) / 8.0f);
  EXPECT_EQ(CustomGraphics::CubeBezier(s, st, e, et, 0).x, 10);
  EXPECT_EQ(CustomGraphics::CubeBezier(s, st, e, et, 1).y, 20);
}

TEST_F(ImmediateDrawing, CirclesRingTheirCentre) {
  // Hard-edged: the ring runs through (within the rasteriser's pixel) the
  // four points a radius out and the diagonal.
  const auto near = [&](int x, int y) {
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) n += px(x + dx, y + dy) != kBlack;
    return n > 0;
  };
  CustomGraphics::DrawCircle({40, 30}, 20, kWhiteInk, 2, false, 10);
  for (const auto& [x, y] : {std::pair{60, 30}, {20, 30}, {40, 10}, {40, 50}, {54, 44}}) {
    EXPECT_TRUE(near(x, y)) << x << "," << y;
  }
  EXPECT_EQ(px(40, 30), kBlack);
  EXPECT_EQ(px(50, 20), kBlack);  // inside, on the diagonal
  EXPECT_EQ(px(63, 30), kBlack);

  // Soft-edged, the radius rounded to even; the GUI colour is given back.
  clear();
  CustomGraphics::guiColor = {0, 1, 0, 1};
  CustomGraphics::DrawCircle(kWhiteInk, 40, 30, 20.5f, 4);
  EXPECT_EQ(CustomGraphics::guiColor.toArgb(), kGreen);
  EXPECT_EQ(px(40, 30), kBlack);
  EXPECT_EQ(px(40 - 8, 30), kBlack);
  const auto ringAt = [&](int y) {
    int n = 0;
    for (int x = 54; x <= 66; ++x) n += px(x, y) != kBlack;
    return n;
  };
  EXPECT_GT(ringAt(30), 0);

  // Around a world object: camera and zoom followed.
  struct Spot : CLIENT_NS::IMapObject {
    int getX() override { return 30; }
    int getY() override { return 25; }
    int getW() override { return 0; }
    int getH() override { return 0; }
    void stopMoving() override {}
    bool isInvisible() override { return false; }
  } spot;
  clear();
  setZoom(2);
  CLIENT_NS::GameScr::cmx = 10;
  CLIENT_NS::GameScr::cmy = 10;
  CustomGraphics::DrawCircle(kWhiteInk, spot, 10, 2);
  CLIENT_NS::GameScr::cmx = CLIENT_NS::GameScr::cmy = 0;
  EXPECT_GT(ringAt(30), 0);  // (40, 30) + radius 20
  EXPECT_EQ(px(40, 30), kBlack);
  EXPECT_EQ(px(40 - 8, 30), kBlack);
}

TEST_F(ImmediateDrawing, DrawLineCachesOneSquarePerColourAndThickness) {
  CustomGraphics::drawLine(kRedInk, 10, 10, 50, 10, 3);
  CustomGraphics::drawLine(kRedInk, 10, 40, 50, 40, 3);
  EXPECT_EQ(CustomGraphics::cachedTextures.size(), 1u);
  EXPECT_EQ(px(30, 12), kRed);
  EXPECT_EQ(px(30, 13), kBlack);
  EXPECT_EQ(px(30, 41), kRed);
  CustomGraphics::drawLine(kRedInk, 10, 10, 10, 10, 5);  // a point: nothing, nothing made
  EXPECT_EQ(CustomGraphics::cachedTextures.size(), 1u);
  // Straight down: turned a quarter about its first point.
  clear();
  CustomGraphics::drawLine(kWhiteInk, 70, 10, 70, 40, 2);
  EXPECT_EQ(px(69, 25), kWhite);
  EXPECT_EQ(px(68, 25), kWhite);
  EXPECT_EQ(px(70, 25), kBlack);
  // Leftwards: half a turn.
  clear();
  CustomGraphics::drawLine(kWhiteInk, 50, 30, 20, 30, 2);
  EXPECT_EQ(px(35, 29), kWhite);
  EXPECT_EQ(px(35, 30), kBlack);
  EXPECT_EQ(CustomGraphics::cachedTextures.size(), 2u);
}

TEST_F(ImmediateDrawing, FramesAndFills) {
  g.setColor(0xFFFFFF);
  CustomGraphics::drawRect(g, 10, 10, 20, 10, 2);
  EXPECT_NE(px(10, 10), kBlack);
  EXPECT_NE(px(31, 15), kBlack);  // right edge at x + w, thickness wide
  EXPECT_NE(px(31, 21), kBlack);  // bottom-right corner filled
  EXPECT_EQ(paintedCount(), 20 * 2 + 2 * 8 + 2 * 12 + 20 * 2);
  EXPECT_EQ(px(15, 15), kBlack);
  EXPECT_EQ(px(32, 15), kBlack);

  clear();
  setZoom(2);
  CustomGraphics::fillRect(5, 6, 4, 3, kRedInk, true);  // place zoomed, size not
  EXPECT_EQ(px(10, 12), kRed);
  EXPECT_EQ(px(13, 14), kRed);
  EXPECT_EQ(px(14, 12), kBlack);
  EXPECT_EQ(paintedCount(), 12);
  CustomGraphics::fillRect(5, 6, -1, 3, kRedInk, false);
  EXPECT_EQ(paintedCount(), 12);
}

TEST_F(ImmediateDrawing, PicturesTurnAndShowTheirPart) {
  const auto img = quadrants();
  CustomGraphics::DrawImage(*img, 20, 20, 0, false);
  EXPECT_EQ(px(20, 20), kRed);
  EXPECT_EQ(px(27, 20), kGreen);
  EXPECT_EQ(px(27, 27), kYellow);
  // A quarter turn clockwise about the centre: the red corner goes top right.
  clear();
  CustomGraphics::DrawImage(*img, 20, 20, 90, false);
  EXPECT_EQ(px(21, 21), kBlue);
  EXPECT_EQ(px(26, 21), kRed);
  EXPECT_EQ(px(26, 26), kGreen);
  EXPECT_EQ(paintedCount(), 64);

  // The top-right quarter, drawn at (40, 10).
  clear();
  CustomGraphics::DrawAPartOfImage(*img, 40, 10, 4, 4, 4, 0, 0, false);
  EXPECT_EQ(px(40, 10), kGreen);
  EXPECT_EQ(px(43, 13), kGreen);
  EXPECT_EQ(paintedCount(), 16);
  // Scaled at zoom 2: everything doubled, the picture at its stored size.
  clear();
  setZoom(2);
  const auto big = picture(16, 16, std::vector<uint32_t>(256, kWhite));
  big->w = 8;
  big->h = 8;
  CustomGraphics::DrawAPartOfImage(*big, 10, 10, 3, 3, 1, 1, 0, true);
  EXPECT_EQ(px(20, 20), kWhite);
  EXPECT_EQ(px(25, 25), kWhite);
  EXPECT_EQ(px(26, 26), kBlack);
  EXPECT_EQ(paintedCount(), 36);
}

TEST_F(ImmediateDrawing, PicturesFollowTheGuiColour) {
  CustomGraphics::guiColor = {1, 0, 0, 1};
  CustomGraphics::DrawImage(*picture(4, 4, std::vector<uint32_t>(16, kWhite)), 5, 5, 0, false);
  EXPECT_EQ(px(6, 6), kRed);
}

}  // namespace
}  // namespace drawing
