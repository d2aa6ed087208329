#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "client/core/Tab.h"

namespace platform {
class Texture;
}

namespace CLIENT_NS {

// One picture: its texture and its size in pixels. The logical size is the
// pixel size divided by the zoom level.
class Image {
 public:
  std::shared_ptr<platform::Texture> texture;
  int w = 0;
  int h = 0;

  // From the resource store (path as given, then with ".png" or ".jpg"), then
  // from "<application folder>/Resources/" + path + ".png". Null when neither
  // has a picture.
  static std::shared_ptr<Image> createImage(const std::string& path);
  // Decodes PNG or JPEG bytes; null for empty or undecodable bytes.
  static std::shared_ptr<Image> createImage(std::span<const int8_t> bytes);
  // A slice of bytes; null when offset or length is negative or the slice
  // does not lie inside the array.
  static std::shared_ptr<Image> createImage(std::span<const int8_t> data, int offset, int length);
  // A new transparent w x h picture; null for a non-positive size.
  static std::shared_ptr<Image> createImage(int w, int h);
  // A w x h picture of the given ARGB pixels (rows from the top).
  static std::shared_ptr<Image> createImage(int w, int h, std::span<const uint32_t> argb);
  static std::shared_ptr<Image> createEmptyImage();
  // Opaque picture of 0xRRGGBB values (channels divided by 256), rows from the
  // top; the alpha flag changes nothing.
  static std::shared_ptr<Image> createRGBImage(std::span<const int> pixels, int w, int h, bool alpha);

  int getWidth() const;
  int getHeight() const;
  static int getImageWidth(const Image* image);
  static int getImageHeight(const Image* image);

  // Fills data with the 0xRRGGBB values of the w x h block whose bottom-left
  // pixel is (x, y), counted from the top, rows bottom-up. A block outside the
  // picture, or too small an array, leaves data unchanged. x1 and x2 are unused.
  void getRGB(std::span<int> data, int x1, int x2, int x, int y, int w, int h) const;

  // The smooth-graphics setting (record "smooth_graphics"; on unless 0).
  static bool isSmoothGraphics();
  static void setSmoothGraphics(bool smooth);
  static void setTextureQuality(platform::Texture* texture);
  static void setTextureQuality(Image* image);
  // Applies the setting to every loaded icon and icon atlas.
  static void applySmoothGraphicsToAll();
  // Main-thread hand-off; every image is made on the calling thread.
  static void update() {}

 private:
  static std::shared_ptr<Image> fromTexture(std::shared_ptr<platform::Texture> texture);
  static inline bool _isSmoothGraphics = true;
  static inline bool _isSmoothGraphicsLoaded = false;
};

}  // namespace CLIENT_NS
