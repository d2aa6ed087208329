#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;

// Decodes the pictures from outside on a thread of its own, one at a time in
// the order they came, so no frame waits for one. The worker touches nothing
// of the world: it turns bytes into a texture, and deliver, on the main
// thread, puts each texture into its image. A picture whose image is gone
// before its turn is not decoded. A decode still running after the time
// limit (platform::Texture::kDecodeLimit unless set) is given up: its image
// gets no texture.
class PictureDecoder {
 public:
  static void add(const std::shared_ptr<Image>& image, std::vector<uint8_t> bytes, std::string name);
  // Main thread: the decoded textures into their images; a picture that did
  // not decode, or was given up, is logged by name and its image keeps no
  // texture (Image::Decoding::Failed).
  static void deliver();
  // Blocks until nothing waits to be decoded, or for at most within; false
  // when pictures still wait then.
  static bool waitIdle(std::chrono::milliseconds within);
  // Tests: the time limit of the decodes that start from now on.
  static void setTimeLimit(std::chrono::milliseconds limit);
};

}  // namespace CLIENT_NS
