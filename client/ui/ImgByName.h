#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "client/core/MyHashTable.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class FrameImage;
class Image;

// Pictures the server sends by name (auras, avatar effects, ...), each a
// vertical strip of nFrame frames. Kept for the run, and their bytes in the
// record "ImgByName_" + zoom level + name for later runs.
class ImgByName {
 public:
  std::string name;
  std::shared_ptr<Image> img;  // null: sent but not decodable
  int nFrame = 1;
  // The frame strip built on img (mSystem::getFraImage).
  std::shared_ptr<FrameImage> fraImg;

  static inline MyHashTable<std::string, std::shared_ptr<ImgByName>> hashImagePath;

  static void SetImage(std::string_view name, std::shared_ptr<Image> img, int nFrame);
  // The named picture of this run, else the one stored by an earlier run;
  // null when neither exists.
  static std::shared_ptr<ImgByName> getImagePath(std::string_view name);
  // Stores the frame count (one byte) and the encoded picture.
  static void saveRMS(std::string_view name, int nFrame, std::span<const int8_t> data);
  static std::string recordKey(std::string_view name);
};

}  // namespace CLIENT_NS
