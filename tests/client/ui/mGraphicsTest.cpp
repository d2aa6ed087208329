#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/mGraphics.h"
#include "tests/client/ui/DrawingFixture.h"

namespace drawing {
namespace {

constexpr uint32_t kRed = 0xffff0000u;
constexpr uint32_t A = 0xffff0000u, B = 0xff00ff00u, C = 0xff0000ffu, D = 0xffffff00u, E = 0xffff00ffu, F = 0xff00ffffu,
                   _ = kBlack;

using Grid = std::vector<std::vector<uint32_t>>;

class Graphics : public DrawingFixture {
 protected:
  // Logical pixel (x, y) at the current zoom, checking that every screen
  // pixel of it has the same colour.
  uint32_t cell(int x, int y) {
    const int z = mGraphics::zoomLevel;
    const auto block = renderer_->readPixels({x * z, y * z, z, z});
    for (uint32_t p : block) {
      if (p != block[0]) return 0;  // a cell split between colours
    }
    return block[0];
  }
  Grid cells(int x, int y, int w, int h) {
    Grid out(static_cast<size_t>(h), std::vector<uint32_t>(static_cast<size_t>(w)));
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) out[static_cast<size_t>(j)][static_cast<size_t>(i)] = cell(x + i, y + j);
    }
    return out;
  }
  // The 2 x 3 test picture A B / C D / E F, at the pixel size of the zoom.
  std::shared_ptr<Image> testPicture() {
    const int z = mGraphics::zoomLevel;
    const uint32_t logical[3][2] = {{A, B}, {C, D}, {E, F}};
    std::vector<uint32_t> px(static_cast<size_t>(2 * z * 3 * z));
    for (int y = 0; y < 3 * z; ++y) {
      for (int x = 0; x < 2 * z; ++x) px[static_cast<size_t>(y * 2 * z + x)] = logical[y / z][x / z];
    }
    return picture(2 * z, 3 * z, px);
  }
};

TEST_F(Graphics, FillsAndClipsUnderTranslation) {
  g.setColor(0xff0000);
  g.translate(3, 2);
  g.setClip(0, 0, 5, 5);
  g.fillRect(-10, -10, 50, 50);
  EXPECT_EQ(paintedCount(), 25);
  EXPECT_NE(px(3, 2), kBlack);
  EXPECT_NE(px(7, 6), kBlack);
  EXPECT_EQ(px(8, 6), kBlack);
  EXPECT_EQ(px(2, 2), kBlack);

  // The clip stays where it was set while the translation changes...
  clear();
  g.translate(4, 0);
  g.fillRect(-10, -10, 50, 50);
  EXPECT_NE(px(3, 2), kBlack);
  EXPECT_EQ(px(8, 2), kBlack);
  // ...and goes back to its untranslated place once the translation is (0, 0).
  clear();
  g.translate(-7, -2);
  EXPECT_FALSE(g.isTranslate);
  g.fillRect(-10, -10, 50, 50);
  EXPECT_NE(px(0, 0), kBlack);
  EXPECT_NE(px(4, 4), kBlack);
  EXPECT_EQ(px(5, 5), kBlack);
}

TEST_F(Graphics, AClipCoveringTheCanvasTurnsClippingOff) {
  g.setColor(0x00ff00);
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  EXPECT_FALSE(g.isClip);
  g.fillRect(0, 0, kWidth, kHeight);
  EXPECT_EQ(paintedCount(), kWidth * kHeight);

  clear();
  g.setClip(0, 0, GameCanvas::w - 1, GameCanvas::h);
  EXPECT_TRUE(g.isClip);
  g.fillRect(0, 0, kWidth, kHeight);
  EXPECT_EQ(paintedCount(), (kWidth - 1) * kHeight);
  EXPECT_EQ(px(kWidth - 1, 0), kBlack);
}

TEST_F(Graphics, FillsAtZoomTwoAndTheColourDivisor) {
  setZoom(2);
  g.setColor(0xffffff);
  g.fillRect(1, 1, 2, 3);
  EXPECT_EQ(paintedCount(), 4 * 6);
  EXPECT_EQ(px(2, 2), 0xfffefefeu);  // channels are divided by 256
  EXPECT_EQ(px(5, 7), 0xfffefefeu);
  EXPECT_EQ(px(6, 7), kBlack);

  clear();
  g.fillRect(1, 1, -1, 3);
  g.fillRect(1, 1, 0, 3);
  EXPECT_EQ(paintedCount(), 0);

  // Half opacity whatever alpha says, and the context keeps the colour.
  g.fillRect(0, 0, 1, 1, 0xff0000, 255);
  EXPECT_NEAR(static_cast<int>((px(0, 0) >> 16) & 0xff), 127, 1);
  EXPECT_EQ(px(0, 0) & 0xffff, 0u);
  EXPECT_FLOAT_EQ(g.a, 0.5f);
}

TEST_F(Graphics, TranslationReadsBackTruncated) {
  setZoom(2);
  g.translate(-3, 0);
  EXPECT_EQ(g.getTranslateX(), -3);
  g.reset();
  g.translateX = -7;
  EXPECT_EQ(g.getTranslateX(), -3);
  mGraphics::addYWhenOpenKeyBoard = 94;
  EXPECT_EQ(g.getTranslateY(), 94);
  mGraphics::addYWhenOpenKeyBoard = 0;
}

TEST_F(Graphics, RectOutlineCoversOneMorePixelEachWay) {
  g.setColor(0xff0000);
  g.drawRect(10, 10, 5, 5);
  EXPECT_NE(px(10, 10), kBlack);
  EXPECT_NE(px(15, 15), kBlack);
  EXPECT_NE(px(15, 10), kBlack);
  EXPECT_NE(px(10, 15), kBlack);
  EXPECT_EQ(px(12, 12), kBlack);
  EXPECT_EQ(px(16, 15), kBlack);
  EXPECT_EQ(paintedCount(), 4 * 5);
}

TEST_F(Graphics, LinesAtZoomTwo) {
  setZoom(2);
  g.setColor(0xff0000);
  g.drawLine(8, 5, 2, 5);  // horizontal: one logical pixel thick, larger end excluded
  EXPECT_EQ(paintedCount(), 12 * 2);
  EXPECT_NE(px(4, 10), kBlack);
  EXPECT_NE(px(15, 11), kBlack);
  EXPECT_EQ(px(16, 10), kBlack);

  clear();
  g.drawLine(0, 0, 20, 10);  // diagonal: one screen pixel wide
  for (int x = 2; x < 38; x += 5) {
    int inColumn = 0;
    for (int y = 0; y < kHeight; ++y) inColumn += px(x, y) != kBlack;
    EXPECT_EQ(inColumn, 1) << "column " << x;
  }
}

struct TransformCase {
  int transform;
  int x, y;  // logical top-left of the expected block
  Grid expected;
};

// The 2 x 3 picture drawn at (4, 4), anchor LEFT | TOP: flips keep its box;
// turns are about its centre (5, 5.5), giving a 3 x 2 box at (3.5, 4.5),
// sampled here at zoom 2 where that lands on whole screen pixels.
const TransformCase kTransforms[] = {
    {mGraphics::TRANS_NONE, 4, 4, {{A, B}, {C, D}, {E, F}}},
    {mGraphics::TRANS_MIRROR_ROT180, 4, 4, {{E, F}, {C, D}, {A, B}}},
    {mGraphics::TRANS_MIRROR, 4, 4, {{B, A}, {D, C}, {F, E}}},
    {mGraphics::TRANS_ROT180, 4, 4, {{F, E}, {D, C}, {B, A}}},
    {mGraphics::TRANS_MIRROR_ROT270, 0, 0, {{A, C, E}, {B, D, F}}},
    {mGraphics::TRANS_ROT90, 0, 0, {{E, C, A}, {F, D, B}}},
    {mGraphics::TRANS_ROT270, 0, 0, {{B, D, F}, {A, C, E}}},
    {mGraphics::TRANS_MIRROR_ROT90, 0, 0, {{F, D, B}, {E, C, A}}},
};

// Screen pixels of the turned 3 x 2 box at zoom 2 start at (7, 9).
Grid turnedBlock(platform::Renderer& r) {
  Grid out(2, std::vector<uint32_t>(3));
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 3; ++i) {
      const auto block = r.readPixels({7 + 2 * i, 9 + 2 * j, 2, 2});
      uint32_t v = block[0];
      for (uint32_t p : block) v = p == block[0] ? v : 0;
      out[static_cast<size_t>(j)][static_cast<size_t>(i)] = v;
    }
  }
  return out;
}

TEST_F(Graphics, EightTransformsOfATwoByThreePicture) {
  setZoom(2);
  const auto img = testPicture();
  for (const auto& c : kTransforms) {
    clear();
    g.drawRegion(img.get(), 0, 0, 2, 3, c.transform, 4, 4, mGraphics::LEFT | mGraphics::TOP);
    const bool turned = c.expected.size() == 2;
    EXPECT_EQ(turned ? turnedBlock(*renderer_) : cells(4, 4, 2, 3), c.expected) << "transform " << c.transform;
    EXPECT_EQ(paintedCount(), 6 * 4) << "transform " << c.transform;
  }
}

TEST_F(Graphics, TransformsUnderAClipShowTheVisiblePartOfTheWhole) {
  setZoom(2);
  const auto img = testPicture();
  // The clip cuts the picture's left column and top row.
  for (const auto& c : kTransforms) {
    if (c.expected.size() == 2) continue;
    clear();
    g.setClip(5, 5, 20, 20);
    g.drawRegion(img.get(), 0, 0, 2, 3, c.transform, 4, 4, mGraphics::LEFT | mGraphics::TOP);
    g.resetClip();
    Grid expected = c.expected;
    for (auto& row : expected) row[0] = _;
    expected[0][1] = _;
    EXPECT_EQ(cells(4, 4, 2, 3), expected) << "transform " << c.transform;
  }
  // The clip cuts the bottom row: flipped pictures show their own top rows.
  for (const auto& c : kTransforms) {
    if (c.expected.size() == 2) continue;
    clear();
    g.setClip(0, 0, 6, 6);
    g.drawRegion(img.get(), 0, 0, 2, 3, c.transform, 4, 4, mGraphics::LEFT | mGraphics::TOP);
    g.resetClip();
    Grid expected = c.expected;
    expected[2] = {_, _};
    EXPECT_EQ(cells(4, 4, 2, 3), expected) << "transform " << c.transform;
  }
  // A region wholly outside the clip draws nothing.
  clear();
  g.setClip(20, 20, 5, 5);
  g.drawRegion(img.get(), 0, 0, 2, 3, mGraphics::TRANS_MIRROR, 4, 4, mGraphics::LEFT | mGraphics::TOP);
  g.resetClip();
  EXPECT_EQ(paintedCount(), 0);
}

TEST_F(Graphics, TurnsClipTheUnturnedRectangleThenTurnAboutItsCentre) {
  setZoom(2);
  const auto img = testPicture();
  // The clip removes the top row (A B) of the unturned rectangle; turned
  // clockwise, that row is the right column of the result.
  g.setClip(0, 5, 40, 20);
  g.drawRegion(img.get(), 0, 0, 2, 3, mGraphics::TRANS_ROT90, 4, 4, mGraphics::LEFT | mGraphics::TOP);
  g.resetClip();
  EXPECT_EQ(turnedBlock(*renderer_), (Grid{{E, C, _}, {F, D, _}}));
  clear();
  g.setClip(0, 5, 40, 20);
  g.drawRegion(img.get(), 0, 0, 2, 3, mGraphics::TRANS_MIRROR_ROT270, 4, 4, mGraphics::LEFT | mGraphics::TOP);
  g.resetClip();
  EXPECT_EQ(turnedBlock(*renderer_), (Grid{{_, C, E}, {_, D, F}}));
}

TEST_F(Graphics, Anchors) {
  const auto img = picture(4, 2, std::vector<uint32_t>(8, kRed));
  struct Case {
    int anchor;
    int left, top;  // expected top-left for the point (20, 20)
  };
  const int H = mGraphics::HCENTER, V = mGraphics::VCENTER, L = mGraphics::LEFT, R = mGraphics::RIGHT,
            T = mGraphics::TOP, Bm = mGraphics::BOTTOM;
  const Case cases[] = {{L | T, 20, 20}, {H | V, 18, 19}, {R | Bm, 16, 18}, {H | T, 18, 20},
                        {L | V, 20, 19}, {R | T, 16, 20}, {H | Bm, 18, 18}, {0, 20, 20}};
  for (const auto& c : cases) {
    clear();
    g.drawImage(img.get(), 20, 20, c.anchor);
    EXPECT_EQ(px(c.left, c.top), kRed) << "anchor " << c.anchor;
    EXPECT_EQ(px(c.left + 3, c.top + 1), kRed) << "anchor " << c.anchor;
    EXPECT_EQ(px(c.left - 1, c.top), kBlack) << "anchor " << c.anchor;
    EXPECT_EQ(px(c.left, c.top - 1), kBlack) << "anchor " << c.anchor;
    EXPECT_EQ(paintedCount(), 8) << "anchor " << c.anchor;
  }
  // Centred odd sizes: the offset is truncated to whole pixels.
  const auto odd = picture(3, 3, std::vector<uint32_t>(9, kRed));
  clear();
  g.drawImage(odd.get(), 10, 10, H | V);
  EXPECT_EQ(px(9, 9), kRed);
  EXPECT_EQ(px(8, 9), kBlack);
}

TEST_F(Graphics, RegionsScaleWithTheZoomLevel) {
  setZoom(2);
  // A 4 x 4 texture of four colours, one per 2 x 2 quarter: at zoom 2 it is a
  // 2 x 2 logical picture.
  std::vector<uint32_t> quarters(16);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) quarters[static_cast<size_t>(y * 4 + x)] = (y < 2) ? (x < 2 ? A : B) : (x < 2 ? C : D);
  }
  const auto img = picture(4, 4, quarters);
  EXPECT_EQ(img->getWidth(), 2);
  g.drawRegion(img.get(), 1, 0, 1, 2, mGraphics::TRANS_NONE, 3, 3, mGraphics::LEFT | mGraphics::TOP);
  EXPECT_EQ(cells(3, 3, 1, 2), (Grid{{B}, {D}}));

  // The big-image form takes texture pixels and enlarges them by the zoom.
  clear();
  g.drawRegionBigImage(img.get(), 1, 1, 2, 2, mGraphics::TRANS_NONE, 3, 3, mGraphics::LEFT | mGraphics::TOP);
  EXPECT_EQ(cells(3, 3, 2, 2), (Grid{{A, B}, {C, D}}));
  EXPECT_EQ(paintedCount(), 16);
  clear();
  g.drawRegionBigImage(img.get(), 1, 1, 2, 2, mGraphics::TRANS_MIRROR, 3, 3, mGraphics::LEFT | mGraphics::TOP);
  EXPECT_EQ(cells(3, 3, 2, 2), (Grid{{B, A}, {D, C}}));
}

TEST_F(Graphics, MissingImagesDrawNothing) {
  g.drawImage(static_cast<const Image*>(nullptr), 0, 0, 0);
  g.drawRegion(static_cast<const Image*>(nullptr), 0, 0, 4, 4, 0, 0, 0, 0);
  g.drawRegionBigImage(nullptr, 0, 0, 4, 4, 0, 0, 0, 0);
  Image empty;
  g.drawImage(&empty, 0, 0, 0);
  EXPECT_EQ(paintedCount(), 0);
  EXPECT_EQ(mGraphics::getImageWidth(nullptr), 0);
}

TEST_F(Graphics, BlendMovesOpaquePixelsTowardsAColour) {
  const auto img = picture(3, 1, {0xffff0000u, 0x00000000u, 0x00ffffffu});
  const auto out = mGraphics::blend(img.get(), 0.5f, 0x0000ff);
  ASSERT_TRUE(out);
  ASSERT_EQ(out->w, 3);
  EXPECT_EQ(out->texture->pixel(0, 0), 0xff7f007fu);
  EXPECT_EQ(out->texture->pixel(1, 0), 0x00000000u);  // transparent colours stay
  EXPECT_EQ(out->texture->pixel(2, 0), 0x00ffffffu);
  EXPECT_FALSE(mGraphics::blend(nullptr, 0.5f, 0));
}

TEST(GraphicsColours, Helpers) {
  using CLIENT_NS::EngineColor;
  EXPECT_EQ(mGraphics::getIntByColor({1, 0.5f, 0, 1}), 0xff7f00);
  EXPECT_EQ(mGraphics::getIntByColor(EngineColor::fromRgb256(0x123456)), 0x113355);
  EXPECT_FALSE(mGraphics::isNotTranColor({0, 0, 0, 0}));
  EXPECT_FALSE(mGraphics::isNotTranColor({1, 1, 1, 0}));
  EXPECT_TRUE(mGraphics::isNotTranColor({0, 0, 0, 1}));
  EXPECT_TRUE(mGraphics::isNotTranColor({1, 1, 1, 0.01f}));
  EXPECT_EQ(mGraphics::blendColor(0, 0x80, 0), 0);
  EXPECT_EQ(mGraphics::blendColor(1, 0, 0xff), 254);
  EXPECT_EQ(mGraphics::blendColor(2, 0, 0xff), 255);
}

}  // namespace
}  // namespace drawing
