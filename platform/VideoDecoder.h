#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// One video file read frame by frame: the first video stream decoded to ARGB
// pictures, and the first audio stream (when there is one) resampled to
// interleaved 16-bit stereo at kSoundRate. Opens only regular files, through
// the file protocol alone. Not thread-safe: one thread uses it at a time.
class VideoDecoder {
 public:
  // Pictures wider or taller than this are refused (a corrupt header could
  // otherwise ask for gigabytes).
  static constexpr int kMaxSide = 8192;
  static constexpr int kSoundRate = 48000;
  static constexpr int kSoundChannels = 2;

  struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;  // 0xAARRGGBB, row by row
    double seconds = 0;          // presentation time from the stream's start
  };
  using Sound = std::function<void(std::span<const int16_t> samples)>;

  // Null when the file cannot be used; error then says why.
  static std::unique_ptr<VideoDecoder> open(const std::string& path, std::string& error);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // The next picture; the sound met on the way goes to sound (when set).
  // Nullopt at the end of the stream or when it cannot be read further.
  std::optional<Frame> next(const Sound& sound);
  // Moves so that next() gives the first picture at or after seconds.
  bool seek(double seconds);

  int width() const;
  int height() const;
  bool hasSound() const;
  // Seconds one picture lasts (from the stream's frame rate; 1/25 when unknown).
  double frameSeconds() const;

 private:
  struct State;
  explicit VideoDecoder(std::unique_ptr<State> state);
  std::unique_ptr<State> s_;
};

}  // namespace platform
