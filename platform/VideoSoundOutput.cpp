/*
 * Feeds a video's samples to the default sound device through SDL's queue. openDevice starts the
 * audio subsystem, opens and unpauses a device and wraps its id in a DeviceOutput. That object
 * then owns both, and its destructor closes the device before giving up the subsystem.
 */
#include "platform/VideoSoundOutput.h"

#include <SDL.h>

#include "platform/SoundDevice.h"
#include "platform/VideoDecoder.h"

namespace platform {

namespace {

// A queue longer than this means nobody hears it (a device that does not
// play): the rest is dropped rather than held.
constexpr Uint32 kMaxQueuedBytes = VideoDecoder::kSoundRate * VideoDecoder::kSoundChannels * 2 * 4;

class DeviceOutput final : public VideoSoundOutput {
 public:
  explicit DeviceOutput(SDL_AudioDeviceID id) : id_(id) {}
  ~DeviceOutput() override {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  void push(std::span<const int16_t> samples) override {
    // The length is tested before the push, so the queue can pass the limit (four seconds of
    // 2-byte samples) by one push.
    if (SDL_GetQueuedAudioSize(id_) > kMaxQueuedBytes) return;
    SDL_QueueAudio(id_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
  }
  void clear() override { SDL_ClearQueuedAudio(id_); }

 private:
  SDL_AudioDeviceID id_;
};

}  // namespace

std::shared_ptr<VideoSoundOutput> VideoSoundOutput::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SoundDevice::noDevice("video sound", SDL_GetError());
    return nullptr;
  }
  SoundDevice::quietDriverMessages();
  SDL_AudioSpec want{};
  want.freq = VideoDecoder::kSoundRate;
  want.format = AUDIO_S16SYS;
  want.channels = VideoDecoder::kSoundChannels;
  want.samples = 1024;
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (id == 0) {
    SoundDevice::noDevice("video sound", SDL_GetError());
    // Balances the init above, since no DeviceOutput will exist to do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(id, 0);
  return std::make_shared<DeviceOutput>(id);
}

}  // namespace platform
