#include "client/ui/FrameImage.h"

#include <algorithm>

#include "client/ui/Image.h"

namespace CLIENT_NS {

FrameImage::FrameImage(std::shared_ptr<Image> img, int frameWidth, int frameHeight)
    : imgFrame(std::move(img)), frameWidth(frameWidth), frameHeight(std::max(1, frameHeight)) {
  if (imgFrame) nFrame = std::max(1, imgFrame->getHeight() / this->frameHeight);
}

}  // namespace CLIENT_NS
