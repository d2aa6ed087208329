#pragma once
// A headless frame for world painting tests: zoom 1, point sampling, the
// icon atlases fresh; pixels read back as 0xRRGGBB.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "client/ui/Image.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "tests/support/Colour.h"
#include "tests/support/HeadlessEngine.h"

namespace world {

using testsupport::near;

class FrameCapture {
 protected:
  void openFrame(int w, int h) {
    using namespace CLIENT_NS;
    engine_ = testsupport::makeHeadlessEngine(w, h);
    renderer_ = &engine_->renderer();
    renderer_->beginFrame();
    mGraphics::zoomLevel = 1;
    Image::setSmoothGraphics(false);
    SmallImage::imgNew.reset();
    SmallImage::loadBigImage();
  }

  uint32_t px(int x, int y) { return renderer_->readPixel(x, y) & 0xFFFFFF; }

  std::unique_ptr<platform::Engine> engine_;
  platform::Renderer* renderer_ = nullptr;
  CLIENT_NS::mGraphics g;
};

}  // namespace world
