// The renderer's transform stack and nested clip groups.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using platform::Color;
using platform::Renderer;
using platform::Transform;

constexpr int kW = 64, kH = 48;
// Pixels read back are 0xAARRGGBB, so opaque black is what clear({0, 0, 0, 255}) leaves behind.
constexpr uint32_t kBlack = 0xFF000000u, kRed = 0xFFFF0000u;
const Color kInk = Color::fromRgb(0xFF0000);

class RendererTransform : public testing::Test {
 protected:
  void SetUp() override {
    r.beginFrame();
    r.clear({0, 0, 0, 255});
  }
  // The painted box: left, top, right, bottom (exclusive); all -1 for none.
  std::array<int, 4> box() {
    // Starts inside out, so the first painted pixel replaces all four values through min and max;
    // a b[2] still at -1 afterwards means nothing was painted.
    std::array<int, 4> b{kW, kH, -1, -1};
    const auto all = r.readPixels({0, 0, kW, kH});
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (all[static_cast<size_t>(y) * kW + x] != kBlack) b = {std::min(b[0], x), std::min(b[1], y),
                                                                 std::max(b[2], x + 1), std::max(b[3], y + 1)};
    return b[2] < 0 ? std::array<int, 4>{-1, -1, -1, -1} : b;
  }
  // Must stay above r: members are initialised in declaration order, and r refers into this
  // engine.
  std::unique_ptr<platform::Engine> engine = testsupport::makeHeadlessEngine(kW, kH);
  Renderer& r = engine->renderer();
};

TEST_F(RendererTransform, FillsAndPicturesFollowTheStack) {
  const auto picture = platform::Texture::fromPixels(4, 4, std::vector<uint32_t>(16, kRed));
  struct Case {
    const char* name;
    Transform t;
    // Expected boxes for a 5x5 fill and a 4x4 picture, both at (10, 10). Scaling by 2 and 3 about
    // that corner puts the fill's far edges at 10 + 2*5 = 20 and 10 + 3*5 = 25. The quarter turn
    // sends (x, y) to (20 - y, x), so the fill's 10..15 in y becomes 5..10 in x.
    std::array<int, 4> fill, texture;
  } cases[] = {
      {"scaled about a corner", Transform::scaleAbout(2, 3, 10, 10), {10, 10, 20, 25}, {10, 10, 18, 22}},
      {"a quarter turn about a point", Transform::rotateAbout(90, 10, 10), {5, 10, 10, 15}, {6, 10, 10, 14}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    r.clear({0, 0, 0, 255});
    {
      Renderer::TransformScope scope(r, c.t);
      r.fillRect({10, 10, 5, 5}, kInk);
    }
    EXPECT_EQ(box(), c.fill);
    r.clear({0, 0, 0, 255});
    {
      Renderer::TransformScope scope(r, c.t);
      r.drawTexture(*picture, {0, 0, 4, 4}, {10, 10, 4, 4});
    }
    EXPECT_EQ(box(), c.texture);
  }
  // Pushed transforms compose; popped, draws are plain again.
  r.clear({0, 0, 0, 255});
  // The transform pushed last acts first: 1..3 is doubled to 2..6, then moved by 20 to 22..26.
  // Moving first would give 42..46.
  r.pushTransform(Transform::translation(20, 0));
  r.pushTransform(Transform::scaleAbout(2, 2, 0, 0));
  r.fillRect({1, 1, 2, 2}, kInk);
  r.popTransform();
  r.popTransform();
  EXPECT_EQ(box(), (std::array<int, 4>{22, 2, 26, 6}));
  EXPECT_TRUE(r.transform().isIdentity());
  r.popTransform();  // one too many does nothing
  r.clear({0, 0, 0, 255});
  r.fillRect({1, 1, 2, 2}, kInk);
  EXPECT_EQ(box(), (std::array<int, 4>{1, 1, 3, 3}));
}

TEST_F(RendererTransform, ClipGroupsNestAndMeasureFromTheirCorner) {
  r.setClip(platform::Rect{0, 0, 40, 40});
  {
    Renderer::ClipGroup outer(r, {10, 10, 40, 40});  // cut to 10..40 by the clip
    r.fillRect({0, 0, 100, 100}, kInk);
    EXPECT_EQ(box(), (std::array<int, 4>{10, 10, 40, 40}));
    r.clear({0, 0, 0, 255});
    {
      // Measured from the outer group's corner, so it covers 10 + 5 = 15 up to 15 + 10 = 25 on the
      // screen.
      Renderer::ClipGroup inner(r, {5, 5, 10, 10});
      r.fillRect({-50, -50, 200, 200}, kInk);
      EXPECT_EQ(box(), (std::array<int, 4>{15, 15, 25, 25}));
      r.clear({0, 0, 0, 255});
      r.fillRect({2, 2, 1, 1}, kInk);
      EXPECT_EQ(box(), (std::array<int, 4>{17, 17, 18, 18}));
    }
    // Ending the inner group brings the outer clip back, in screen coordinates as x, y, width,
    // height: 10..40 is 30 wide.
    EXPECT_EQ(r.clip(), (platform::Rect{10, 10, 30, 30}));
  }
  EXPECT_EQ(r.clip(), (platform::Rect{0, 0, 40, 40}));
  EXPECT_TRUE(r.transform().isIdentity());
  r.setClip(std::nullopt);
}

}  // namespace
