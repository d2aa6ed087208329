// Opaque fills, pictures and the frame's clear take shortcuts (replacing
// pixels, leaving out a clear that the first draw covers); each first draw
// of a frame gives the frame the reference path gives, which clears every
// frame and blends every draw.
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

constexpr int kW = 64, kH = 48;

std::shared_ptr<platform::Texture> picture(uint32_t argb, uint32_t corner) {
  std::vector<uint32_t> px(16 * 16, argb);
  px[0] = corner;
  return platform::Texture::fromPixels(16, 16, px);
}

// A headless engine and the pictures the cases draw: an opaque one, one
// with a translucent corner and an 8 x 8 render target.
struct Drawing {
  std::unique_ptr<platform::Engine> engine = testsupport::makeHeadlessEngine(kW, kH);
  Renderer& r = engine->renderer();
  std::shared_ptr<platform::Texture> opaque = picture(0xFF20A040, 0xFF20A040);
  std::shared_ptr<platform::Texture> translucent = picture(0xFF20A040, 0x80FF0000);
  std::shared_ptr<platform::Texture> target = platform::Texture::createTarget(8, 8);
};

struct Case {
  std::string name;
  std::function<void(Renderer&)> draw;
};

// Frames of every kind of draw, over d's pictures.
std::vector<Case> drawCases(const Drawing& d) {
  const auto opaque = d.opaque, translucent = d.translucent, target = d.target;
  const Color red = Color::fromRgb(0xC03020), glass = Color::fromRgb(0x3050C0, 0x80);
  return {
      {"nothing", [](Renderer&) {}},
      {"an opaque fill over all", [=](Renderer& g) { g.fillRect({0, 0, kW, kH}, red); }},
      {"an opaque fill past every edge", [=](Renderer& g) { g.fillRect({-5, -5, kW + 10, kH + 10}, red); }},
      {"a translucent fill over all", [=](Renderer& g) { g.fillRect({0, 0, kW, kH}, glass); }},
      {"an opaque fill of a part", [=](Renderer& g) { g.fillRect({4, 4, 20, 20}, red); }},
      {"an opaque fill over all inside a clip",
       [=](Renderer& g) {
         g.setClip(Rect{2, 2, 30, 30});
         g.fillRect({0, 0, kW, kH}, red);
         g.setClip(std::nullopt);
       }},
      {"a line, then an opaque fill over all",
       [=](Renderer& g) {
         g.drawLine(0, 0, kW, kH, glass);
         g.fillRect({0, 0, kW, kH}, red);
         g.fillRect({0, 0, 10, 10}, glass);
       }},
      {"an opaque picture", [=](Renderer& g) { g.drawTexture(*opaque, {0, 0, 16, 16}, {3, 5, 16, 16}); }},
      {"an opaque picture, scaled", [=](Renderer& g) { g.drawTexture(*opaque, {0, 0, 16, 16}, {3, 5, 40, 30}); }},
      {"an opaque picture, flipped",
       [=](Renderer& g) { g.drawTexture(*opaque, {0, 0, 16, 16}, {3, 5, 16, 16}, 0, platform::Flip::Horizontal); }},
      {"an opaque picture, faded",
       [=](Renderer& g) {
         g.fillRect({0, 0, kW, kH}, red);
         g.drawTexture(*opaque, {0, 0, 16, 16}, {3, 5, 16, 16}, 0, platform::Flip::None, {255, 255, 255, 100});
       }},
      {"a translucent picture over a fill",
       [=](Renderer& g) {
         g.fillRect({0, 0, kW, kH}, red);
         g.drawTexture(*translucent, {0, 0, 16, 16}, {0, 0, 16, 16});
       }},
      {"a fill into another target first, then a part of the frame",
       [=](Renderer& g) {
         g.setTarget(target.get());
         g.fillRect({0, 0, 8, 8}, red);
         g.setTarget(nullptr);
         g.fillRect({10, 10, 5, 5}, red);
         g.drawTexture(*target, {0, 0, 8, 8}, {30, 30, 8, 8});
       }},
      // Scenery-like bands: each opaque fill waits, a picture crossing one
      // makes the rows it crosses go first, a later band takes the rest.
      {"bands of opaque fills with pictures between",
       [=](Renderer& g) {
         g.fillRect({0, 0, kW, kH}, red);
         g.fillRect({0, 10, kW, 100}, Color::fromRgb(0x208020));
         g.drawTexture(*translucent, {0, 0, 16, 16}, {5.5f, 4.25f, 16, 16});
         g.fillRect({-3, 18, kW + 6, 40}, Color::fromRgb(0x2020A0));
         g.drawTexture(*opaque, {0, 0, 16, 16}, {30, 12, 16, 16}, 30);
         g.fillRect({0, 30, kW, 5}, glass);
         g.fillRect({0, 40, kW, 8}, Color::fromRgb(0x808000));
       }},
      {"a narrower opaque fill between two wide ones",
       [=](Renderer& g) {
         g.fillRect({0, 0, kW, kH}, red);
         g.fillRect({10, 5, 20, 30}, Color::fromRgb(0x00FF00));
         g.fillRect({0, 20, kW, 10}, Color::fromRgb(0x0000FF));
         g.drawRect({8, 3, 30, 40}, glass);
       }},
      {"more opaque fills than wait at once",
       [=](Renderer& g) {
         for (int i = 0; i < 40; ++i) {
           g.fillRect({(i * 7) % kW, (i * 5) % kH, 9 + i % 5, 6 + i % 3}, Color::fromRgb(0x010203u * (i + 1)));
         }
         g.fillRect({0, 20, kW, 3}, Color::fromRgb(0x445566));
       }},
      {"a clear with a clip, after fills",
       [=](Renderer& g) {
         g.fillRect({0, 0, 20, 20}, red);
         g.setClip(Rect{5, 5, 10, 10});
         g.clear(Color::fromRgb(0x102030));
         g.fillRect({0, 0, kW, kH}, Color::fromRgb(0x00FF00));
         g.setClip(std::nullopt);
         g.drawLine(0, 47, 63, 0, glass);
       }},
      // Opaque fills wider than a cache line go in pieces at its bounds.
      {"opaque fills with unaligned edges, clipped and into a target",
       [=](Renderer& g) {
         g.fillRect({3, 2, 45, 10}, red);
         g.fillRect({17, 14, 33, 5}, Color::fromRgb(0x00FF00));
         g.fillRect({0, 20, 16, 4}, Color::fromRgb(0x0000FF));
         g.setClip(Rect{20, 25, 30, 10});
         g.fillRect({1, 22, 61, 20}, Color::fromRgb(0x808000));
         g.setClip(std::nullopt);
         g.setTarget(target.get());
         g.fillRect({1, 1, 7, 6}, red);
         g.setTarget(nullptr);
         g.drawTexture(*target, {0, 0, 8, 8}, {40, 36, 8, 8});
       }},
      {"triangles over opaque fills",
       [=](Renderer& g) {
         g.fillRect({0, 0, kW, kH}, red);
         g.fillRect({0, 24, kW, 24}, Color::fromRgb(0x00FF00));
         g.drawTriangles({{2.5f, 2.5f, glass}, {40.2f, 30.7f, red}, {10, 44, glass}});
         g.fillRect({0, 40, kW, 8}, Color::fromRgb(0x0000FF));
       }},
  };
}

TEST(Renderer, EveryFirstDrawOfAFrameGivesTheReferenceFrame) {
  Drawing d;
  auto& r = d.r;
  ASSERT_TRUE(d.opaque->isOpaque());
  ASSERT_FALSE(d.translucent->isOpaque());
  const std::vector<Case> cases = drawCases(d);
  auto frame = [&](const Case& c, bool blendAlways) {
    r.setBlendAlways(blendAlways);
    r.beginFrame();
    r.fillRect({0, 0, kW, kH}, Color::fromRgb(0xFFFFFF));  // the frame before
    r.endFrame();
    r.beginFrame();
    c.draw(r);
    r.endFrame();
    auto pixels = r.readPixels({0, 0, kW, kH});
    r.setBlendAlways(false);
    return pixels;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto reference = frame(c, true);
    ASSERT_EQ(reference.size(), static_cast<size_t>(kW * kH));
    EXPECT_EQ(frame(c, false), reference);
  }
  EXPECT_EQ(frame(cases[0], false)[0], 0xFF000000u) << "an empty frame is black";
}

// A software renderer draws its first frame straight into the window (the
// frame texture is made for the second): each kind of first frame is the
// frame a later one gives.
TEST(Renderer, TheFirstFrameDrawnIntoTheWindowIsTheOneLaterFramesGive) {
  const auto count = drawCases(Drawing{}).size();
  for (size_t i = 0; i < count; ++i) {
    Drawing d;
    const Case c = drawCases(d)[i];
    SCOPED_TRACE(c.name);
    auto frame = [&] {
      d.r.beginFrame();
      c.draw(d.r);
      d.r.endFrame();
      return d.r.readPixels({0, 0, kW, kH});
    };
    const auto first = frame();
    ASSERT_EQ(first.size(), static_cast<size_t>(kW * kH));
    EXPECT_EQ(first, frame());
  }
}

// A cached layer (the scenery behind the world) drawing the same as in the
// frame before is shown from the renderer's copy; every frame of a run is
// the same with the copy as with the layer drawn again, and the copy is used
// only where that holds.
constexpr int kFrames = 4;

TEST(RendererLayer, FramesAreTheSameWithTheLayerCopiedOrDrawnAgain) {
  Drawing d;
  // Named references, not a structured binding: the lambdas below capture
  // them, which clang 14 (the sanitizer and fuzzing tree's) cannot.
  Renderer& r = d.r;
  const auto& opaque = d.opaque;
  const auto& translucent = d.translucent;
  const auto& target = d.target;
  const Color sky = Color::fromRgb(0x6080C0), ground = Color::fromRgb(0x305020), glass = Color::fromRgb(0xC03020, 0x80);
  // The scenery as a game draws it: a sky over all, then bands and pictures.
  auto scenery = [&](Renderer& g, float pictureX) {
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
         g.fillRect({0, 0, kW, kH}, Color::fromRgb(0x101010u * static_cast<uint32_t>(frame + 1)));
         Renderer::CachedLayer layer(&g);
         g.fillRect({0, 0, kW, kH}, glass);
         g.drawTexture(*opaque, {0, 0, 16, 16}, {4, 4, 16, 16});
       },
       0},
      {"the layer's first fill is clipped",
       [&](Renderer& g, int frame) {
         g.fillRect({0, 0, kW, kH}, Color::fromRgb(0x101010u * static_cast<uint32_t>(frame + 1)));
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
         g.drawTexture(*target, {0, 0, 8, 8}, {2, 2, 8, 8});
       },
       0},
      {"pixels read back in the layer",
       [&](Renderer& g, int) {
         Renderer::CachedLayer layer(&g);
         scenery(g, 3);
         EXPECT_EQ(g.readPixel(50, 2), 0xFF000000u | 0x6080C0u);
         g.fillRect({0, 0, 4, 4}, glass);
       },
       0},
      {"a layer begun inside the layer",
       [&](Renderer& g, int) {
         Renderer::CachedLayer layer(&g);
         g.fillRect({0, 0, kW, kH}, sky);
         {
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
      r.fillRect({0, 0, 4 * kW, 4 * kH}, Color::fromRgb(0x6080C0));
      r.fillRect({0, kH / 2, 4 * kW, 4 * kH}, Color::fromRgb(0x305020));
    }
    r.endFrame();
    return r.readPixels(r.targetRect());
  };
  frame();
  frame();
  ASSERT_EQ(r.cachedLayersShown(), 1u);
  platform::Screen::setResolution(kW * 2, kH * 2, false);
  ASSERT_EQ(r.outputWidth(), kW * 2);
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
