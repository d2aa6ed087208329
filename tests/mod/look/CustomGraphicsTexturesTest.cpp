#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "mod/look/CustomGraphics.h"
#include "platform/GameError.h"
#include "tests/client/ui/DrawingFixture.h"

namespace drawing {
namespace {

using CLIENT_NS::CustomGraphics;
using platform::Texture;

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kGlass = 0x80FFFFFFu;
constexpr uint32_t kClear = 0u, kGrey = 0xFF808080u;

std::shared_ptr<Texture> filled(int w, int h, uint32_t argb) {
  return Texture::fromPixels(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, argb));
}

// Each pixel distinct: 0xFF000000 | (y << 8) | x.
std::shared_ptr<Texture> numbered(int w, int h) {
  std::vector<uint32_t> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px.push_back(0xFF000000u | static_cast<uint32_t>(y << 8) | static_cast<uint32_t>(x));
  return Texture::fromPixels(w, h, px);
}

class PicturesFromPictures : public DrawingFixture {};

TEST_F(PicturesFromPictures, ResizeScalesEveryPixelAlphaIncluded) {
  // 2 x 2 to 4 x 3 with point sampling: each source pixel becomes a block,
  // the translucent one kept as it is rather than blended onto the target.
  auto src = Texture::fromPixels(2, 2, std::vector<uint32_t>{kRed, kGreen, kBlue, kGlass});
  src->setSmooth(false);
  const auto out = CustomGraphics::Resize(src, 4, 4);
  ASSERT_TRUE(out);
  ASSERT_EQ(out->width(), 4);
  ASSERT_EQ(out->height(), 4);
  EXPECT_FALSE(out->isTarget());
  const uint32_t expect[4][4] = {{kRed, kRed, kGreen, kGreen},
                                 {kRed, kRed, kGreen, kGreen},
                                 {kBlue, kBlue, kGlass, kGlass},
                                 {kBlue, kBlue, kGlass, kGlass}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(out->pixel(x, y), expect[y][x]) << x << "," << y;

  // Down to a quarter and to one pixel of a uniform picture.
  const auto quarter = CustomGraphics::Resize(filled(40, 28, kBlue), 10, 7);
  ASSERT_TRUE(quarter);
  EXPECT_EQ(quarter->pixels(), std::vector<uint32_t>(70, kBlue));
  EXPECT_EQ(CustomGraphics::Resize(filled(5, 5, kGreen), 1, 1)->pixel(0, 0), kGreen);
}

TEST_F(PicturesFromPictures, ResizeRefusesNoPictureAndEmptySizes) {
  const auto src = filled(4, 4, kRed);
  EXPECT_FALSE(CustomGraphics::Resize(nullptr, 4, 4));
  for (auto [w, h] : {std::pair{0, 4}, {4, 0}, {-1, 4}, {4, -3}}) EXPECT_FALSE(CustomGraphics::Resize(src, w, h));
}

TEST_F(PicturesFromPictures, ResizeLeavesTheTargetAndClipInForce) {
  // Drawing into a render target under a clip: both are in force again after
  // the resize, and a draw lands in the target, clipped.
  const auto into = Texture::createTarget(8, 8);
  renderer_->setTarget(into.get());
  renderer_->clear({0, 0, 0, 0});
  renderer_->setClip(platform::Rect{0, 0, 4, 4});
  ASSERT_TRUE(CustomGraphics::Resize(filled(3, 3, kRed), 6, 6));
  EXPECT_EQ(renderer_->target(), into.get());
  EXPECT_EQ(renderer_->clip(), (platform::Rect{0, 0, 4, 4}));
  renderer_->fillRect({0, 0, 8, 8}, platform::Color::fromRgb(0x00FF00));
  EXPECT_EQ(renderer_->readPixel(3, 3), kGreen);
  EXPECT_EQ(renderer_->readPixel(5, 5), kClear);
  renderer_->setTarget(nullptr);

  // A render target's own pixels read back leave the target in force too.
  renderer_->setTarget(into.get());
  EXPECT_EQ(into->pixel(0, 0), kGreen);
  EXPECT_EQ(renderer_->target(), into.get());
  renderer_->setTarget(nullptr);
}

TEST_F(PicturesFromPictures, FlipsMirrorExactly) {
  const auto src = numbered(5, 3);
  const auto h = CustomGraphics::FlipTextureHorizontally(src);
  const auto v = CustomGraphics::FlipTextureVertically(src);
  ASSERT_TRUE(h && v);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(h->pixel(x, y), src->pixel(4 - x, y));
      EXPECT_EQ(v->pixel(x, y), src->pixel(x, 2 - y));
    }
  }
  EXPECT_EQ(CustomGraphics::FlipTextureHorizontally(h)->pixels(), src->pixels());
  EXPECT_EQ(CustomGraphics::FlipTextureVertically(v)->pixels(), src->pixels());
  // Translucent pixels keep their channels.
  const auto glass = Texture::fromPixels(2, 1, std::vector<uint32_t>{kGlass, 0x01020304u});
  EXPECT_EQ(CustomGraphics::FlipTextureHorizontally(glass)->pixels(), (std::vector<uint32_t>{0x01020304u, kGlass}));
  EXPECT_FALSE(CustomGraphics::FlipTextureVertically(nullptr));
}

TEST_F(PicturesFromPictures, CropToCircleCutsTheRingAndTheOutside) {
  auto t = filled(64, 64, kBlue);
  EXPECT_EQ(CustomGraphics::CropToCircle(t, 2, false).get(), t.get());
  int ring = 0, kept = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const double d = std::hypot(x - 32, y - 32);
      const uint32_t want = d >= 31 ? kClear : d >= 29 ? kGrey : kBlue;
      ASSERT_EQ(t->pixel(x, y), want) << x << "," << y;
      ring += want == kGrey;
      kept += want == kBlue;
    }
  }
  EXPECT_GT(ring, 300);
  EXPECT_GT(kept, 2500);
  EXPECT_EQ(t->pixel(0, 0), kClear);
  EXPECT_EQ(t->pixel(32, 2), kGrey);   // 30 from the centre
  EXPECT_EQ(t->pixel(32, 1), kClear);  // 31
  EXPECT_EQ(t->pixel(32, 4), kBlue);   // 28
}

TEST_F(PicturesFromPictures, CropToCircleShowsOnlyWhenApplied) {
  // Drawn once, so the renderer holds its pixels; cropped without applying,
  // the old pixels still show; applied, the cut ones do.
  auto t = filled(16, 16, kBlue);
  renderer_->drawTexture(*t, {0, 0, 16, 16}, {0, 0, 16, 16});
  CustomGraphics::CropToCircle(t, 1, false);
  clear();
  renderer_->drawTexture(*t, {0, 0, 16, 16}, {0, 0, 16, 16});
  EXPECT_EQ(px(0, 0), kBlue);
  CustomGraphics::CropToCircle(t, 1, true);
  clear();
  renderer_->drawTexture(*t, {0, 0, 16, 16}, {0, 0, 16, 16});
  EXPECT_EQ(px(0, 0), kBlack);
  EXPECT_EQ(px(8, 2), kGrey);
  EXPECT_EQ(px(8, 8), kBlue);
}

TEST_F(PicturesFromPictures, CropToCircleRefusesWhatItCannotCut) {
  try {
    CustomGraphics::CropToCircle(filled(8, 6, kRed), 1, true);
    ADD_FAILURE() << "a 8 x 6 picture was cropped";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "textureToCrop isn't a square texture!");
  }
  EXPECT_THROW(CustomGraphics::CropToCircle(nullptr, 1, true), GameError);
  EXPECT_THROW(CustomGraphics::CropToCircle(Texture::createTarget(8, 8), 1, true), GameError);
}

TEST_F(PicturesFromPictures, RoundCornerCutsFourMirroredCorners) {
  auto t = filled(10, 8, kRed);
  CustomGraphics::RoundCorner(t, 3);
  // Top-left square, centre (3, 3): farther than 3 is cut.
  const struct {
    int x, y;
    uint32_t want;
  } topLeft[] = {{0, 0, kClear}, {1, 0, kClear}, {2, 0, kClear}, {0, 1, kClear}, {0, 2, kClear},
                 {1, 1, kRed},   {2, 1, kRed},   {1, 2, kRed},   {2, 2, kRed},   {3, 0, kRed}};
  for (const auto& c : topLeft) EXPECT_EQ(t->pixel(c.x, c.y), c.want) << c.x << "," << c.y;
  // Every corner alike: the picture is its own mirror image both ways.
  EXPECT_EQ(CustomGraphics::FlipTextureHorizontally(t)->pixels(), t->pixels());
  EXPECT_EQ(CustomGraphics::FlipTextureVertically(t)->pixels(), t->pixels());
  EXPECT_EQ(t->pixel(9, 7), kClear);

  // Radius 0 or below changes nothing; a render target is refused.
  auto plain = filled(4, 4, kRed);
  CustomGraphics::RoundCorner(plain, 0);
  CustomGraphics::RoundCorner(plain, -2);
  EXPECT_EQ(plain->pixels(), std::vector<uint32_t>(16, kRed));
  EXPECT_THROW(CustomGraphics::RoundCorner(Texture::createTarget(4, 4), 2), GameError);
}

TEST(CustomGraphicsDistance, FarApartPointsDoNotOverflow) {
  EXPECT_DOUBLE_EQ(CustomGraphics::getDistance(0, 0, 3, 4), 5.0);
  EXPECT_DOUBLE_EQ(CustomGraphics::getDistance(-40000, 0, 40000, 0), 80000.0);
}

}  // namespace
}  // namespace drawing
