#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/Tab.h"
#include "client/world/Frame.h"
#include "client/world/ImageInfo.h"

namespace CLIENT_NS {

class Image;
class mGraphics;
class myReader;

// The frames of one animation effect (format in docs/data-formats.md).
class EffectData {
 public:
  int ID = 0;
  std::shared_ptr<Image> img;
  std::vector<ImageInfo> imgInfo;
  std::vector<Frame> frame;
  // Play order: frame indexes.
  std::vector<int16_t> arrFrame;
  std::vector<std::vector<int16_t>> anim_data;
  int typeData = 0;
  // Extent of all frames in pixels.
  int width = 0, height = 0;

  // Reads the frame data; a read failure is logged and leaves the data empty.
  void readData(myReader& r);
  void readData(const std::vector<int8_t>& data);
  // The large-boss form (any kind but 0): the same layout with the picture
  // rectangles as unsigned shorts, for pictures wider than 255 px.
  void readDataNewBoss(myReader& r, int kind);
  // Whether frames and picture are present.
  bool isReady() const { return img && !frame.empty() && !arrFrame.empty(); }
  // Draws frame f with its origin at (x, y); mirrored for TRANS_MIRROR.
  void paintFrame(mGraphics& g, int f, int x, int y, int trans) const;

  // The picture piece with that id, or null.
  const ImageInfo* getImageInfo(int id) const;

 private:
  void read(myReader& r, bool wideParts);
};

}  // namespace CLIENT_NS
