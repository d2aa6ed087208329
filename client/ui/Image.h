#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "client/core/Tab.h"

namespace platform {
class Texture;
}

namespace CLIENT_NS {

// One picture: its texture and its size in pixels. The logical size is the
// pixel size divided by the zoom level.
class Image {
 public:
  // Where a picture decoded off the main thread stands: its texture comes
  // with a later update (Pending), or its bytes did not decode or the decode
  // was given up (Failed; the log has said why). Until then it draws nothing.
  enum class Decoding { Done, Pending, Failed };

  std::shared_ptr<platform::Texture> texture;
  int w = 0;
  int h = 0;
  Decoding decoding = Decoding::Done;

  // From the resource store (path as given, then with ".png" or ".jpg"), then
  // from "<application folder>/Resources/" + path + ".png". Null when neither
  // has a picture. Decoded at once, for callers that use the pixels at once:
  // the store holds the client's own art, and the folder's copy is bounded
  // like every decode (platform::Texture::kDecodeLimit).
  static std::shared_ptr<Image> createImage(const std::string& path);
  // A picture from the server, the records or a file (PNG, GIF, BMP or
  // JPEG); name names it in the log. Null for empty bytes, bytes of no format
  // it decodes, and a picture whose header refuses it (isRefused). Otherwise
  // the picture has the size its header declares at once and is decoded off
  // the main thread: its texture (and decoded size) comes with a later
  // update, or none when it then fails to decode (Decoding::Failed).
  static std::shared_ptr<Image> createImage(std::span<const int8_t> bytes, std::string_view name);
  // A slice of bytes; null when offset or length is negative or the slice
  // does not lie inside the array.
  static std::shared_ptr<Image> createImage(std::span<const int8_t> data, int offset, int length,
                                            std::string_view name);
  // Whether the header of the bytes declares a picture that is not decoded
  // at all (over platform::PictureHeader's bound, or of no pixels), with a log
  // line naming it. Such a picture is not kept in the records either.
  static bool isRefused(std::span<const int8_t> bytes, std::string_view name);
  // The picture stored in record key; null when there is none or it does not
  // decode. A refused one loses its record.
  static std::shared_ptr<Image> fromRecord(std::string_view key);
  // The same for picture, bytes read from record key.
  static std::shared_ptr<Image> fromRecord(std::string_view key, std::span<const int8_t> picture);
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
  // Main thread: hands the pictures decoded off the main thread to their images.
  static void update();
  // Waits until every picture handed off the main thread is decoded or given
  // up, for at most within, then hands over those done (tests, and the fuzz
  // targets). False when some were still waiting.
  [[nodiscard]] static bool finishDecoding(std::chrono::milliseconds within = std::chrono::seconds(30));

 private:
  static std::shared_ptr<Image> fromTexture(std::shared_ptr<platform::Texture> texture);
  static inline bool _isSmoothGraphics = true;
  static inline bool _isSmoothGraphicsLoaded = false;
};

}  // namespace CLIENT_NS
