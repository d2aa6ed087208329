#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"
#include "tests/support/HeadlessEngine.h"

namespace drawing {

using CLIENT_NS::GameCanvas;
using CLIENT_NS::Image;
using CLIENT_NS::mGraphics;

constexpr uint32_t kBlack = 0xff000000u;

// A headless frame to draw into with a fresh context, at zoom level 1 and
// point filtering, the logical canvas the size of the window.
class DrawingFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 96;
  static constexpr int kHeight = 64;

  void SetUp() override {
    engine_ = testsupport::makeHeadlessEngine(kWidth, kHeight);
    renderer_ = &engine_->renderer();
    renderer_->beginFrame();
    setZoom(1);
    Image::setSmoothGraphics(false);
    GameCanvas::gameTick = 0;
    GameCanvas::lowGraphic = false;
  }
  void TearDown() override { setZoom(1); }

  static void setZoom(int zoom) {
    mGraphics::zoomLevel = zoom;
    GameCanvas::w = kWidth / zoom;
    GameCanvas::h = kHeight / zoom;
  }
  void clear() { renderer_->clear({0, 0, 0, 255}); }
  uint32_t px(int x, int y) { return renderer_->readPixel(x, y); }
  // How many pixels of the window differ from black.
  int paintedCount() {
    int n = 0;
    for (uint32_t p : renderer_->readPixels({0, 0, kWidth, kHeight})) n += p != kBlack;
    return n;
  }
  static std::shared_ptr<Image> picture(int w, int h, const std::vector<uint32_t>& argb) {
    return Image::createImage(w, h, argb);
  }

  std::unique_ptr<platform::Engine> engine_;
  platform::Renderer* renderer_ = nullptr;
  mGraphics g;
};

}  // namespace drawing
