#pragma once
#include <cstdint>
#include <memory>
#include <span>

namespace platform {

// Where a video player's sound goes: interleaved 16-bit stereo samples at
// VideoDecoder::kSoundRate, already scaled by the player's volume. push is
// called from the player's decoding thread, clear from either thread.
class VideoSoundOutput {
 public:
  virtual ~VideoSoundOutput() = default;
  virtual void push(std::span<const int16_t> samples) = 0;
  // Drops what was pushed and has not sounded yet (a stop or a seek).
  virtual void clear() = 0;

  // The sound device through SDL's own audio queue (main thread); null when
  // no device opens, and the video then plays silently.
  static std::shared_ptr<VideoSoundOutput> openDevice();
};

}  // namespace platform
