#include "platform/MixerLibrary.h"

#include <dlfcn.h>

#include <array>
#include <future>
#include <mutex>
#include <string>

#include "platform/Log.h"

namespace platform {
namespace {
// The library's run-time name, then the one the build linked against.
constexpr std::array<const char*, 2> kNames = {"libSDL2_mixer-2.0.so.0", TWINTAB_MIXER_LIBRARY};

template <class F>
bool resolve(void* library, F& f, const char* name) {
  f = reinterpret_cast<F>(dlsym(library, name));
  if (!f) Log::warning(std::string("sound mixer without ") + name);
  return f != nullptr;
}
}  // namespace

namespace {
std::mutex loadingMutex;
std::shared_future<const MixerLibrary*> loading;
}  // namespace

void MixerLibrary::startLoading() {
  std::lock_guard lock(loadingMutex);
  if (loading.valid()) return;
  loading = std::async(std::launch::async, [] {
              static MixerLibrary m;
              return m.load() ? static_cast<const MixerLibrary*>(&m) : nullptr;
            }).share();
}

const MixerLibrary* MixerLibrary::get() {
  startLoading();
  std::shared_future<const MixerLibrary*> loaded;
  {
    std::lock_guard lock(loadingMutex);
    loaded = loading;
  }
  return loaded.get();
}

bool MixerLibrary::load() {
  void* library = nullptr;
  for (const char* name : kNames) {
    if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
  }
  if (!library) {
    Log::warning(std::string("no sound mixer library: ") + dlerror());
    return false;
  }
  // Never closed: its threads and the decoders' state live until the exit.
  return resolve(library, OpenAudio, "Mix_OpenAudio") && resolve(library, CloseAudio, "Mix_CloseAudio") &&
         resolve(library, AllocateChannels, "Mix_AllocateChannels") &&
         resolve(library, LoadWAV_RW, "Mix_LoadWAV_RW") && resolve(library, FreeChunk, "Mix_FreeChunk") &&
         resolve(library, LoadMUS_RW, "Mix_LoadMUS_RW") && resolve(library, FreeMusic, "Mix_FreeMusic") &&
         resolve(library, PlayChannelTimed, "Mix_PlayChannelTimed") && resolve(library, Volume, "Mix_Volume") &&
         resolve(library, Playing, "Mix_Playing") && resolve(library, HaltChannel, "Mix_HaltChannel") &&
         resolve(library, PlayMusic, "Mix_PlayMusic") && resolve(library, HaltMusic, "Mix_HaltMusic") &&
         resolve(library, PlayingMusic, "Mix_PlayingMusic") && resolve(library, VolumeMusic, "Mix_VolumeMusic");
}

}  // namespace platform
