#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// An animated GIF read from its bytes, frame by frame: each frame is the
// whole picture as it shows at that frame (the earlier frames' pixels with
// their disposals applied, transparency kept), with its delay.
class GifDecoder {
 public:
  // A screen wider or taller than this is refused (a corrupt header could
  // otherwise ask for gigabytes).
  static constexpr int kMaxSide = 8192;
  // Every frame is kept as a whole picture: a file whose frames together
  // hold more pixels than this (512 MiB of pictures) is refused.
  static constexpr int64_t kMaxTotalPixels = int64_t{128} * 1024 * 1024;

  struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;  // 0xAARRGGBB, row by row; 0 where nothing shows
    int delayMs = 0;
  };

  // Null when the bytes are not a whole GIF with at least one frame, or its
  // screen is refused; error then says why.
  static std::unique_ptr<GifDecoder> open(std::span<const uint8_t> bytes, std::string& error);
  ~GifDecoder();
  GifDecoder(const GifDecoder&) = delete;
  GifDecoder& operator=(const GifDecoder&) = delete;

  int frameCount() const;
  // The next frame; nullopt after the last.
  std::optional<Frame> next();

 private:
  struct State;
  explicit GifDecoder(std::unique_ptr<State> state);
  std::unique_ptr<State> s_;
};

}  // namespace platform
