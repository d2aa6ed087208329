#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "mod/look/CustomGraphics.h"
#include "mod/look/UIImage.h"
#include "tests/client/ui/DrawingFixture.h"

namespace drawing {
namespace {

using CLIENT_NS::CustomGraphics;
using CLIENT_NS::EngineColor;
using CLIENT_NS::UIImage;

constexpr uint32_t kWhite = 0xffffffffu;
const EngineColor kWhiteFill{1, 1, 1, 1};

class CooldownImage : public DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    UIImage::image.reset();
    UIImage::OnStart();
    clear();
  }
  void TearDown() override {
    UIImage::image.reset();
    DrawingFixture::TearDown();
  }
  // Painted pixels inside the box left, top, right, bottom (exclusive).
  int paintedIn(int l, int t, int r, int b) {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) n += px(x, y) != kBlack;
    return n;
  }
};

TEST_F(CooldownImage, NothingOrTheWholeBox) {
  CustomGraphics::drawCooldownRect(g, 30, 30, 22, 22, 0, kWhiteFill);
  CustomGraphics::drawCooldownRect(g, 30, 30, 22, 22, -0.5f, kWhiteFill);
  CustomGraphics::drawCooldownRect(g, 30, 30, 22, 22, NAN, kWhiteFill);
  CustomGraphics::drawCooldownRect(g, 30, 30, 0, 22, 1, kWhiteFill);
  EXPECT_EQ(paintedCount(), 0);

  // The full turn covers the 22 x 22 square centred on (30, 30) and nothing
  // outside it; a share above one is a full turn too.
  for (float value : {1.0f, 3.0f}) {
    SCOPED_TRACE(value);
    clear();
    CustomGraphics::drawCooldownRect(g, 30, 30, 22, 22, value, kWhiteFill);
    EXPECT_EQ(paintedIn(19, 19, 41, 41), 22 * 22);
    EXPECT_EQ(paintedCount(), 22 * 22);
    EXPECT_EQ(px(19, 19), kWhite);
    EXPECT_EQ(px(40, 40), kWhite);
  }
}

// Clockwise on screen from twelve o'clock: the sampled quadrants of the box
// (top-right, bottom-right, bottom-left, top-left) that a share fills.
TEST_F(CooldownImage, SweepsClockwiseFromTwelve) {
  struct Case {
    float value;
    std::array<bool, 4> filled;
  };
  const Case cases[] = {
      {0.25f, {true, false, false, false}},
      {0.5f, {true, true, false, false}},
      {0.75f, {true, true, true, false}},
      {0.999f, {true, true, true, true}},
  };
  // Samples a few pixels from the middle of each quadrant of the box at (30, 30).
  const std::array<std::array<int, 2>, 4> samples{{{35, 24}, {35, 35}, {24, 35}, {24, 24}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    clear();
    CustomGraphics::drawCooldownRect(g, 30, 30, 22, 22, c.value, kWhiteFill);
    for (size_t q = 0; q < samples.size(); ++q) {
      EXPECT_EQ(px(samples[q][0], samples[q][1]) == kWhite, c.filled[q]) << "quadrant " << q;
    }
  }
  // A quarter fills the top-right quadrant and nothing beyond its edges.
  clear();
  CustomGraphics::drawCooldownRect(g, 30, 30, 22, 22, 0.25f, kWhiteFill);
  EXPECT_EQ(paintedIn(30, 19, 41, 30), 11 * 11);
  EXPECT_EQ(paintedCount(), 11 * 11);
  // A sector of an eighth ends at the top-right corner: half of that quadrant.
  clear();
  CustomGraphics::drawCooldownRect(g, 30, 30, 22, 22, 0.125f, kWhiteFill);
  EXPECT_EQ(px(32, 20), kWhite);
  EXPECT_EQ(px(39, 28), kBlack);
  EXPECT_NEAR(paintedCount(), 11 * 11 / 2, 11);
}

TEST_F(CooldownImage, ZoomTranslationColourAndClip) {
  setZoom(2);
  g.translate(4, 2);
  CustomGraphics::drawCooldownRect(g, 10, 10, 10, 10, 1, EngineColor{1, 0, 0, 1});
  // The translation is kept in screen pixels (8, 4): centre (28, 24), 20 x 20.
  EXPECT_EQ(paintedIn(18, 14, 38, 34), 20 * 20);
  EXPECT_EQ(paintedCount(), 20 * 20);
  EXPECT_EQ(px(18, 14), 0xffff0000u);

  clear();
  g.reset();
  setZoom(1);
  g.setClip(0, 0, 30, 64);
  CustomGraphics::drawCooldownRect(g, 30, 30, 22, 22, 1, kWhiteFill);
  EXPECT_EQ(paintedCount(), 11 * 22) << "only the part inside the clip";
  EXPECT_FALSE(renderer_->clip().has_value()) << "the renderer's clip is given back";
}

TEST_F(CooldownImage, NothingBeforeStartAndAStartedImageIsKept) {
  UIImage::image.reset();
  CustomGraphics::drawCooldownRect(g, 30, 30, 22, 22, 1, kWhiteFill);
  EXPECT_EQ(paintedCount(), 0);
  UIImage::OnStart();
  UIImage* first = UIImage::image.get();
  UIImage::OnStart();
  EXPECT_EQ(UIImage::image.get(), first);
}

}  // namespace
}  // namespace drawing
