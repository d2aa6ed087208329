#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "mod/look/TouchConfig.h"
#include "tests/client/ui/DrawingFixture.h"

namespace drawing {
namespace {

using CLIENT_NS::TouchConfig;

constexpr uint32_t kRed = 0xffff0000u;

class ScaledButtons : public DrawingFixture {
 protected:
  // The bounding box of the red pixels drawn: left, top, right, bottom (inclusive).
  std::array<int, 4> redBox() {
    std::array<int, 4> box{kWidth, kHeight, -1, -1};
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (px(x, y) != kRed) continue;
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
      }
    }
    return box;
  }
};

// The image is enlarged around its centre as the anchor places it; a scale
// close to one draws it plainly where the anchor says.
TEST_F(ScaledButtons, EnlargedAroundTheAnchoredCentre) {
  const int L = mGraphics::LEFT, T = mGraphics::TOP, H = mGraphics::HCENTER, V = mGraphics::VCENTER,
            R = mGraphics::RIGHT, B = mGraphics::BOTTOM;
  struct Case {
    int anchor;
    float scale;
    std::array<int, 4> box;
  };
  const Case cases[] = {
      {L | T, 1.0f, {20, 10, 29, 19}},   {L | T, 1.01f, {20, 10, 29, 19}}, {0, 2.0f, {15, 5, 34, 24}},
      {L | T, 2.0f, {15, 5, 34, 24}},    {H | V, 2.0f, {10, 0, 29, 19}},   {R | B, 2.0f, {5, -5, 24, 14}},
      {H | V, 0.5f, {17, 7, 21, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "anchor " << c.anchor << " scale " << c.scale);
    clear();
    const auto button = picture(10, 10, std::vector<uint32_t>(100, kRed));
    TouchConfig::DrawScaled(g, button, 20, 10, c.scale, c.anchor);
    std::array<int, 4> want = c.box;
    want[1] = std::max(want[1], 0);
    EXPECT_EQ(redBox(), want);
    EXPECT_TRUE(button->texture->smooth()) << "switched to smooth sampling";
  }
}

TEST_F(ScaledButtons, AMissingImageDrawsNothing) {
  clear();
  TouchConfig::DrawScaled(g, nullptr, 20, 10, 2.0f, 0);
  TouchConfig::DrawScaled(g, std::make_shared<Image>(), 20, 10, 2.0f, 0);
  EXPECT_EQ(paintedCount(), 0);
}

}  // namespace
}  // namespace drawing
