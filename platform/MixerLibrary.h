#pragma once
#include <SDL_mixer.h>

#include "platform/LibraryLoad.h"

namespace platform {

// The sound mixer library, loaded when audio first opens rather than with
// the program: it and the decoders it links are some fourteen libraries
// that a run without audio (headless, or audio turned off) would otherwise
// map and bind before its first frame.
class MixerLibrary {
 public:
  // Starts loading the library on a thread of its own (once), so that the
  // caller goes on meanwhile.
  static void startLoading();
  // The library's functions, once loaded (waiting for a load started
  // before, or loading now); null when the library or one of its functions
  // is missing (audio then stays closed).
  static const MixerLibrary* get();

  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_LoadMUS_RW) LoadMUS_RW = nullptr;
  decltype(&Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&Mix_HaltMusic) HaltMusic = nullptr;
  decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
  decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;

 private:
  friend class LibraryLoad<MixerLibrary>;
  MixerLibrary() = default;
  bool load();
};

}  // namespace platform
