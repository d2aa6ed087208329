#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;
class myReader;

// One picture of an animation sheet: its id and its rectangle in the sheet.
class ImageInfo {
 public:
  int ID = 0;
  int x = 0, y = 0;
  int x0 = 0, y0 = 0;
  int w = 0, h = 0;
};

// One frame of an animation: the pictures drawn, each with its offset.
class Frame {
 public:
  std::vector<int16_t> dx;
  std::vector<int16_t> dy;
  std::vector<int8_t> idImg;
};

// The frames of an effect or a monster: a sheet, the rectangles of its
// pictures, the frames and their play order.
class EffectData {
 public:
  int ID = 0;
  std::shared_ptr<Image> img;
  std::vector<ImageInfo> imgInfo;
  std::vector<Frame> frame;
  std::vector<int16_t> arrFrame;
  std::vector<std::vector<int16_t>> anim_data;
  int typeData = 0;
  int width = 0;
  int height = 0;

  // Reads the frame data (big-endian): ubyte part count, per part sbyte id
  // and ubyte x0, y0, w, h; ushort frame count, per frame ubyte k and k x
  // (short dx, short dy, sbyte part id); ushort sequence length and that
  // many short frame indexes. width and height are the size of the box that
  // holds every frame. A failure is logged and keeps what was read.
  void readData(myReader& r);
  void readData(std::span<const int8_t> data);
  // The picture with that id, or null.
  const ImageInfo* getImageInfo(int id) const;
};

}  // namespace CLIENT_NS
