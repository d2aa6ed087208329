// A cached layer (the scenery behind the world) drawing the same as in the
// frame before is shown from the renderer's copy; every frame of a run is
// the same with the copy as with the layer drawn again, and the copy is used
// only where that holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"
#include "platform/Texture.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::Renderer;

// The first frame of a run has no earlier one to match, so a case can count at most kFrames - 1 =
// 3 copies.
constexpr int kW = 64, kH = 48, kFrames = 4;

// A 16 x 16 picture of one colour except for two pixels on the diagonal: index 17 is x 1, y 1. A
// corner with alpha 0x80 is enough to make the picture translucent.
std::shared_ptr<platform::Texture> picture(uint32_t argb, uint32_t corner) {
  std::vector<uint32_t> px(16 * 16, argb);
  px[0] = corner;
  px[17] = corner;
  return platform::Texture::fromPixels(16, 16, px);
}

// Runs each case twice, first with the layer cache off for the reference frames, then with it on,
// and compares all pixels frame by frame. The count of copies is checked as well, since equal
// pixels alone would also pass if the cache were not used at all.
TEST(RendererLayer, FramesAreTheSameWithTheLayerCopiedOrDrawnAgain) {
  auto engine = testsupport::makeHeadlessEngine(kW, kH);
  Renderer& r = engine->renderer();
  const auto opaque = picture(0xFF20A040, 0xFF20A040);
  const auto translucent = picture(0xFF20A040, 0x80FF0000);
  const auto target = platform::Texture::createTarget(8, 8);
  const Color sky = Color::fromRgb(0x6080C0), ground = Color::fromRgb(0x305020), glass = Color::fromRgb(0xC03020, 0x80);
  // The scenery as a game draws it: a sky over all, then bands and pictures.
  auto scenery = [&](Renderer& g, float pictureX) {
    // This opaque fill hides whatever lay under the layer, so a copy can stand in for it; the
    // cases below that blend or clip this first fill expect no copies.
    g.fillRect({0, 0, kW, kH}, sky);
    g.drawTexture(*translucent, {0, 0, 16, 16}, {pictureX, 10, 16, 16});
    g.fillRect({0, 30, kW, kH}, ground);
    g.drawTexture(*opaque, {0, 0, 16, 16}, {40, 26, 16, 16});
  };
  struct Case {
    std::string name;
    std::function<void(Renderer&, int frame)> draw;
    uint64_t copies;  // of the layer in kFrames frames
  };
  const std::vector<Case> cases = {
      {"the same layer every frame, with draws over it",
       [&](Renderer& g, int) {
         {
           // The layer lasts as long as this object, so the inner braces end it before the draws
           // that go over it.
           Renderer::CachedLayer layer(&g);
           scenery(g, 4.5f);
         }
         g.fillRect({10, 5, 8, 8}, glass);
         g.drawTexture(*opaque, {0, 0, 16, 16}, {20, 20, 16, 16}, 0, platform::Flip::Horizontal);
       },
       kFrames - 1},
      {"a picture of the layer moves in the second frame",
       [&](Renderer& g, int frame) {
         Renderer::CachedLayer layer(&g);
         // The picture is at 4, 5, 5, 5: frame 1 differs from frame 0, and only frames 2 and 3
         // repeat the one before.
         scenery(g, frame == 0 ? 4.0f : 5.0f);
       },
       kFrames - 2},
      {"a picture of the layer moves every frame",
       [&](Renderer& g, int frame) {
         Renderer::CachedLayer layer(&g);
         scenery(g, static_cast<float>(frame));
       },
       0},
      {"the layer starts translucent, over what lies under it",
       [&](Renderer& g, int frame) {
         // The colour underneath changes with the frame (0x101010, 0x202020 and so on) and shows
         // through the glass, so an old copy would carry the wrong background although the layer's
         // own draws are the same.
         g.fillRect({0, 0, kW, kH}, Color::fromRgb(0x101010u * static_cast<uint32_t>(frame + 1)));
         Renderer::CachedLayer layer(&g);
         g.fillRect({0, 0, kW, kH}, glass);
         g.drawTexture(*opaque, {0, 0, 16, 16}, {4, 4, 16, 16});
       },
       0},
      {"the layer's first fill is clipped",
       [&](Renderer& g, int frame) {
         g.fillRect({0, 0, kW, kH}, Color::fromRgb(0x101010u * static_cast<uint32_t>(frame + 1)));
         // Rows 24 and below keep the changing fill from outside the layer, so the layer does not
         // cover the frame by itself.
         g.setClip(Rect{0, 0, kW, kH / 2});
         Renderer::CachedLayer layer(&g);
         scenery(g, 3);
         g.setClip(std::nullopt);
       },
       0},
      {"the layer ends with a clip that the draws after it keep",
       [&](Renderer& g, int) {
         {
           Renderer::CachedLayer layer(&g);
           scenery(g, 3);
           // Set inside the layer and left in force: showing the copy has to leave the same clip
           // behind as drawing would, or the glass fill below would cover more than 20 x 20
           // pixels.
           g.setClip(Rect{8, 8, 20, 20});
         }
         EXPECT_EQ(g.clip()->x, 8);
         g.fillRect({0, 0, kW, kH}, glass);
         g.setClip(std::nullopt);
       },
       kFrames - 1},
      {"a render target drawn in the layer",
       [&](Renderer& g, int) {
         Renderer::CachedLayer layer(&g);
         scenery(g, 3);
         // The same draw call can give other pixels once something has drawn into the target, so
         // equal calls do not prove an equal layer.
         g.drawTexture(*target, {0, 0, 8, 8}, {2, 2, 8, 8});
       },
       0},
      {"pixels read back in the layer",
       [&](Renderer& g, int) {
         Renderer::CachedLayer layer(&g);
         scenery(g, 3);
         // The point lies in the sky, above the ground at row 30 and clear of both pictures. The
         // read needs the layer's pixels in the middle of the layer, before its last fill.
         EXPECT_EQ(g.readPixel(50, 2), 0xFF000000u | 0x6080C0u);
         g.fillRect({0, 0, 4, 4}, glass);
       },
       0},
      {"a layer begun inside the layer",
       [&](Renderer& g, int) {
         Renderer::CachedLayer layer(&g);
         g.fillRect({0, 0, kW, kH}, sky);
         {
           // The inner layer counts as part of the outer one: the case expects one copy a frame,
           // not two.
           Renderer::CachedLayer inner(&g);
           g.drawTexture(*translucent, {0, 0, 16, 16}, {7, 9, 16, 16});
         }
         g.fillRect({0, 40, kW, 8}, glass);
       },
       kFrames - 1},
  };
  auto run = [&](const Case& c, bool cached) {
    r.setLayerCache(cached);
    std::vector<std::vector<uint32_t>> frames;
    for (int f = 0; f < kFrames; ++f) {
      r.beginFrame();
      c.draw(r, f);
      r.endFrame();
      frames.push_back(r.readPixels({0, 0, kW, kH}));
    }
    // Back on, so that no run leaves the cache off for what follows.
    r.setLayerCache(true);
    return frames;
  };
  // The target's pixels, once.
  r.setTarget(target.get());
  r.fillRect({0, 0, 8, 8}, Color::fromRgb(0xFFFF00));
  r.setTarget(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto drawn = run(c, false);
    // The counter keeps growing from case to case, so only its increase over the cached run is
    // compared.
    const uint64_t before = r.cachedLayersShown();
    const auto copied = run(c, true);
    EXPECT_EQ(r.cachedLayersShown() - before, c.copies);
    ASSERT_EQ(copied.size(), drawn.size());
    for (size_t f = 0; f < copied.size(); ++f) {
      ASSERT_EQ(copied[f].size(), static_cast<size_t>(kW * kH));
      EXPECT_EQ(copied[f], drawn[f]) << "frame " << f;
    }
  }
}

// A copy made at another size of the frame is never shown.
TEST(RendererLayer, ALayerAfterTheWindowResizedIsTheOneDrawnAtTheNewSize) {
  auto engine = testsupport::makeHeadlessEngine(kW, kH);
  Renderer& r = engine->renderer();
  auto frame = [&] {
    r.beginFrame();
    {
      Renderer::CachedLayer layer(&r);
      // Four times the first size, so the same calls still cover the frame after the window has
      // doubled.
      r.fillRect({0, 0, 4 * kW, 4 * kH}, Color::fromRgb(0x6080C0));
      r.fillRect({0, kH / 2, 4 * kW, 4 * kH}, Color::fromRgb(0x305020));
    }
    r.endFrame();
    return r.readPixels(r.targetRect());
  };
  // The first frame gives the copy and the second shows it, which makes the count 1 and proves
  // that a copy exists before the resize.
  frame();
  frame();
  ASSERT_EQ(r.cachedLayersShown(), 1u);
  platform::Screen::setResolution(kW * 2, kH * 2, false);
  ASSERT_EQ(r.outputWidth(), kW * 2);
  // The layer's draws are unchanged here; only the size of the frame tells that the old copy no
  // longer fits.
  const auto bigger = frame();
  r.setLayerCache(false);
  const auto drawn = frame();
  r.setLayerCache(true);
  ASSERT_EQ(drawn.size(), static_cast<size_t>(4 * kW * kH));
  EXPECT_EQ(bigger, drawn);
  // A copy of the smaller frame stretched over it would show sky there.
  EXPECT_EQ(bigger[static_cast<size_t>(30 * 2 * kW)] & 0xFFFFFFu, 0x305020u) << "the ground starts where it did";
}

}  // namespace
