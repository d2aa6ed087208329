/*
 * Cuts a vertical strip into frames and draws one of them, wrapping the index.
 */
#include "client/ui/FrameImage.h"

#include <algorithm>

#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS {

FrameImage::FrameImage(std::shared_ptr<Image> img, int frameWidth, int frameHeight)
    : imgFrame(std::move(img)), frameWidth(frameWidth), frameHeight(std::max(1, frameHeight)) {
  // Divides by the member, which is at least 1, not by the raw parameter.
  if (imgFrame) nFrame = std::max(1, imgFrame->getHeight() / this->frameHeight);
}

void FrameImage::drawFrame(int index, int x, int y, int transform, int anchor, mGraphics& g) const {
  if (!imgFrame) return;
  // Negative indexes wrap too: with 4 frames, -1 gives 3.
  const int frame = ((index % nFrame) + nFrame) % nFrame;
  g.drawRegion(imgFrame.get(), 0, frame * frameHeight, frameWidth, frameHeight, transform, x, y, anchor);
}

}  // namespace CLIENT_NS
