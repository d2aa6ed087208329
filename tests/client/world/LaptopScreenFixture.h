#pragma once
// The main road into the scripted world on a 1024x600 window at zoom 2, in
// the interface language of the test's parameter (0 or 1), with device
// pixel probes for the text-fitting and overlay tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

#include "app/InstanceRegistry.h"
#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/ui/mGraphics.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/support/Colour.h"

namespace road {

class LaptopScreenFixture : public InWorldFixture, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kWindowW = 1024, kWindowH = 600, kZoom = 2;
  // How far a sampled pixel may stray from the colour drawn.
  static constexpr int kBlend = 6;

  void SetUp() override {
    InWorldFixture::SetUp();
    engine.reset();
    engine = testsupport::makeHeadlessEngine(kWindowW, kWindowH);
    InstanceRegistry::registerScenes(*engine);
    CLIENT_NS::Rms::saveRMSInt("custom_zoom", kZoom);
    std::ofstream config(CLIENT_NS::Rms::serverConfigPath());
    config << "Test:127.0.0.1:" << server.port() << ":" << GetParam() << "\n" << GetParam() << "\n0\n";
  }
  void TearDown() override {
    CLIENT_NS::Rms::DeleteStorage("custom_zoom");
    InWorldFixture::TearDown();
  }
  void enterLaptopWorld() {
    enterWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(CLIENT_NS::mGraphics::zoomLevel, kZoom);
    ASSERT_EQ(CLIENT_NS::GameCanvas::w, kWindowW / kZoom);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  static platform::Vec2 device(int x, int y) {
    return {static_cast<float>(x * kZoom), static_cast<float>(y * kZoom)};
  }
  // Press at `from`, move to `to` over a few frames, let go there.
  void drag(int fromX, int fromY, int toX, int toY) {
    engine->injectMouseButton(0, true, device(fromX, fromY));
    frames(2);
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) {
      engine->injectMouseMove(device(fromX + (toX - fromX) * i / kSteps, fromY + (toY - fromY) * i / kSteps));
      frames(2);
    }
    engine->injectMouseButton(0, false, device(toX, toY));
    frames(2);
  }
  // The device pixels of a logical rectangle of the last frame that are not
  // near colour.
  int unlike(int x, int y, int w, int h, uint32_t colour) {
    if (w <= 0 || h <= 0) return 0;
    const auto pixels = engine->renderer().readPixels({x * kZoom, y * kZoom, w * kZoom, h * kZoom});
    int n = 0;
    for (const uint32_t p : pixels) n += testsupport::near(p & 0xFFFFFF, colour, kBlend) ? 0 : 1;
    return n;
  }
  // The device pixels of a logical rectangle for which is(0xRRGGBB) holds.
  template <class Is>
  int matching(int x, int y, int w, int h, Is is) {
    if (w <= 0 || h <= 0) return 0;
    const auto pixels = engine->renderer().readPixels({x * kZoom, y * kZoom, w * kZoom, h * kZoom});
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [&](uint32_t p) { return is(p & 0xFFFFFF); }));
  }
};

inline std::string languageName(const testing::TestParamInfo<int>& info) {
  return "Language" + std::to_string(info.param);
}

}  // namespace road
