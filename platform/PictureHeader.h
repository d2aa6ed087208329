#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

// What the first bytes of an encoded picture declare, read without decoding
// it. Only the formats Texture::fromEncoded decodes are recognised: PNG (the
// IHDR chunk, and whether every chunk lies inside the file), GIF (the logical
// screen and every image in the file), BMP (the information header) and JPEG
// (the frame header, and the number of scans).
class PictureHeader {
 public:
  enum class Format { Png, Gif, Bmp, Jpeg };

  // The bound on a picture that is decoded at all: 4096 pixels a side and
  // 16 M pixels in all. A picture at the bound decodes into 64 MB.
  static constexpr int64_t kMaxSide = 4096;
  static constexpr int64_t kMaxPixels = int64_t{16} * 1024 * 1024;
  // Each scan of a progressive JPEG passes over the whole picture again; real
  // encoders write about ten.
  static constexpr int kMaxScans = 100;

  Format format = Format::Png;
  // The largest width and height the file declares (for a GIF, over its
  // logical screen and all its images).
  int64_t width = 0;
  int64_t height = 0;
  int scans = 0;  // JPEG only
  // What in the file's structure is refused, read before any decoding: a PNG
  // chunk that claims more bytes than the file has left (the decoder would
  // read on past the end for as long as the chunk claims). Empty when none.
  std::string fault;

  // Nothing when the bytes are none of the four formats or too short to hold
  // the size.
  static std::optional<PictureHeader> read(std::span<const uint8_t> bytes);

  int64_t pixels() const { return width * height; }
  // Why the picture must not be decoded (its structure is refused, it is
  // over the bound, or declares no pixels); nothing when it may be.
  std::optional<std::string> refusal() const;
  // Why a picture of this size is not made (over the bound, or no pixels);
  // nothing when it may be. Applies to what a decoder made as well.
  static std::optional<std::string> sizeRefusal(int64_t width, int64_t height);
};

}  // namespace platform
