#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// An animated GIF read from its bytes, frame by frame as they are asked for:
// each frame is the whole picture as it shows at that frame (the earlier
// frames' pixels with their disposals applied, transparency kept), with its
// delay. Each image is checked by its own size before a row of it is
// decoded, and decoded row by row into the picture, so what the file claims
// elsewhere allocates nothing.
class GifDecoder {
 public:
  // A screen or image wider or taller than this is refused (a corrupt header
  // could otherwise ask for gigabytes).
  static constexpr int kMaxSide = 8192;
  // Every frame is handed out as a whole picture: frames that together hold
  // more pixels than this (512 MiB of pictures) are refused, and so are
  // images that together would decode more.
  static constexpr int64_t kMaxTotalPixels = int64_t{128} * 1024 * 1024;

  // Asked before each row and each block read; true gives the decoding up.
  using GiveUp = std::function<bool()>;

  struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;  // 0xAARRGGBB, row by row; 0 where nothing shows
    int delayMs = 0;
  };

  // Reads the screen and decodes the first frame. Null when the bytes are not
  // a GIF, its screen is refused, or it has no first frame that decodes;
  // error then says why. The bytes must outlive the decoder.
  static std::unique_ptr<GifDecoder> open(std::span<const uint8_t> bytes, std::string& error, GiveUp giveUp = {});
  ~GifDecoder();
  GifDecoder(const GifDecoder&) = delete;
  GifDecoder& operator=(const GifDecoder&) = delete;

  // The next frame; nullopt after the last, or when the file goes wrong
  // before the trailer (error() then says why).
  std::optional<Frame> next();
  // Empty while the file reads well.
  const std::string& error() const;

 private:
  struct State;
  explicit GifDecoder(std::unique_ptr<State> state);
  std::unique_ptr<State> s_;
};

}  // namespace platform
