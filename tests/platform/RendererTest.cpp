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

TEST(Renderer, EveryFirstDrawOfAFrameGivesTheReferenceFrame) {
  auto engine = testsupport::makeHeadlessEngine(kW, kH);
  Renderer& r = engine->renderer();
  const auto opaque = picture(0xFF20A040, 0xFF20A040);
  const auto translucent = picture(0xFF20A040, 0x80FF0000);
  const auto target = platform::Texture::createTarget(8, 8);
  ASSERT_TRUE(opaque->isOpaque());
  ASSERT_FALSE(translucent->isOpaque());
  const Color red = Color::fromRgb(0xC03020), glass = Color::fromRgb(0x3050C0, 0x80);
  struct Case {
    std::string name;
    std::function<void(Renderer&)> draw;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Renderer&) {}},
      {"an opaque fill over all", [&](Renderer& g) { g.fillRect({0, 0, kW, kH}, red); }},
      {"an opaque fill past every edge", [&](Renderer& g) { g.fillRect({-5, -5, kW + 10, kH + 10}, red); }},
      {"a translucent fill over all", [&](Renderer& g) { g.fillRect({0, 0, kW, kH}, glass); }},
      {"an opaque fill of a part", [&](Renderer& g) { g.fillRect({4, 4, 20, 20}, red); }},
      {"an opaque fill over all inside a clip",
       [&](Renderer& g) {
         g.setClip(Rect{2, 2, 30, 30});
         g.fillRect({0, 0, kW, kH}, red);
         g.setClip(std::nullopt);
       }},
      {"a line, then an opaque fill over all",
       [&](Renderer& g) {
         g.drawLine(0, 0, kW, kH, glass);
         g.fillRect({0, 0, kW, kH}, red);
         g.fillRect({0, 0, 10, 10}, glass);
       }},
      {"an opaque picture", [&](Renderer& g) { g.drawTexture(*opaque, {0, 0, 16, 16}, {3, 5, 16, 16}); }},
      {"an opaque picture, scaled", [&](Renderer& g) { g.drawTexture(*opaque, {0, 0, 16, 16}, {3, 5, 40, 30}); }},
      {"an opaque picture, flipped",
       [&](Renderer& g) { g.drawTexture(*opaque, {0, 0, 16, 16}, {3, 5, 16, 16}, 0, platform::Flip::Horizontal); }},
      {"an opaque picture, faded",
       [&](Renderer& g) {
         g.fillRect({0, 0, kW, kH}, red);
         g.drawTexture(*opaque, {0, 0, 16, 16}, {3, 5, 16, 16}, 0, platform::Flip::None, {255, 255, 255, 100});
       }},
      {"a translucent picture over a fill",
       [&](Renderer& g) {
         g.fillRect({0, 0, kW, kH}, red);
         g.drawTexture(*translucent, {0, 0, 16, 16}, {0, 0, 16, 16});
       }},
      {"a fill into another target first, then a part of the frame",
       [&](Renderer& g) {
         g.setTarget(target.get());
         g.fillRect({0, 0, 8, 8}, red);
         g.setTarget(nullptr);
         g.fillRect({10, 10, 5, 5}, red);
         g.drawTexture(*target, {0, 0, 8, 8}, {30, 30, 8, 8});
       }},
      // Scenery-like bands: each opaque fill waits, a picture crossing one
      // makes the rows it crosses go first, a later band takes the rest.
      {"bands of opaque fills with pictures between",
       [&](Renderer& g) {
         g.fillRect({0, 0, kW, kH}, red);
         g.fillRect({0, 10, kW, 100}, Color::fromRgb(0x208020));
         g.drawTexture(*translucent, {0, 0, 16, 16}, {5.5f, 4.25f, 16, 16});
         g.fillRect({-3, 18, kW + 6, 40}, Color::fromRgb(0x2020A0));
         g.drawTexture(*opaque, {0, 0, 16, 16}, {30, 12, 16, 16}, 30);
         g.fillRect({0, 30, kW, 5}, glass);
         g.fillRect({0, 40, kW, 8}, Color::fromRgb(0x808000));
       }},
      {"a narrower opaque fill between two wide ones",
       [&](Renderer& g) {
         g.fillRect({0, 0, kW, kH}, red);
         g.fillRect({10, 5, 20, 30}, Color::fromRgb(0x00FF00));
         g.fillRect({0, 20, kW, 10}, Color::fromRgb(0x0000FF));
         g.drawRect({8, 3, 30, 40}, glass);
       }},
      {"more opaque fills than wait at once",
       [&](Renderer& g) {
         for (int i = 0; i < 40; ++i) {
           g.fillRect({(i * 7) % kW, (i * 5) % kH, 9 + i % 5, 6 + i % 3}, Color::fromRgb(0x010203u * (i + 1)));
         }
         g.fillRect({0, 20, kW, 3}, Color::fromRgb(0x445566));
       }},
      {"a clear with a clip, after fills",
       [&](Renderer& g) {
         g.fillRect({0, 0, 20, 20}, red);
         g.setClip(Rect{5, 5, 10, 10});
         g.clear(Color::fromRgb(0x102030));
         g.fillRect({0, 0, kW, kH}, Color::fromRgb(0x00FF00));
         g.setClip(std::nullopt);
         g.drawLine(0, 47, 63, 0, glass);
       }},
      // Opaque fills wider than a cache line go in pieces at its bounds.
      {"opaque fills with unaligned edges, clipped and into a target",
       [&](Renderer& g) {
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
       [&](Renderer& g) {
         g.fillRect({0, 0, kW, kH}, red);
         g.fillRect({0, 24, kW, 24}, Color::fromRgb(0x00FF00));
         g.drawTriangles({{2.5f, 2.5f, glass}, {40.2f, 30.7f, red}, {10, 44, glass}});
         g.fillRect({0, 40, kW, 8}, Color::fromRgb(0x0000FF));
       }},
  };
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

}  // namespace
