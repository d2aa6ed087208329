#pragma once
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;
class mGraphics;

// A picture cut into nFrame frames stacked from the top, each frameWidth x
// frameHeight pixels.
class FrameImage {
 public:
  std::shared_ptr<Image> imgFrame;
  int frameWidth = 0;
  int frameHeight = 0;
  int nFrame = 1;

  FrameImage(std::shared_ptr<Image> img, int frameWidth, int frameHeight);

  // Frame index (taken modulo nFrame) at x, y; nothing without a picture.
  void drawFrame(int index, int x, int y, int transform, int anchor, mGraphics& g) const;
};

}  // namespace CLIENT_NS
