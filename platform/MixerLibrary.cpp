/*
 * Fills a table of sound mixer functions at run time. startLoading and get share one LibraryLoad
 * object, so both refer to the same single load.
 */
#include "platform/MixerLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {
namespace {
LibraryLoad<MixerLibrary> loading;
}  // namespace

void MixerLibrary::startLoading() { loading.start(); }

const MixerLibrary* MixerLibrary::get() { return loading.get(); }

bool MixerLibrary::load() {
  // The library's run-time name, then the one the build linked against.
  SharedLibrary library;
  if (!library.open({"libSDL2_mixer-2.0.so.0", TWINTAB_MIXER_LIBRARY}, "sound mixer")) return false;
  // The chain stops at the first name that does not resolve; load then returns false and get gives
  // null, so callers never receive a partly filled table. A function added to the class needs its
  // own resolve here, or its pointer stays null.
  return library.resolve(OpenAudio, "Mix_OpenAudio") && library.resolve(CloseAudio, "Mix_CloseAudio") &&
         library.resolve(AllocateChannels, "Mix_AllocateChannels") &&
         library.resolve(LoadWAV_RW, "Mix_LoadWAV_RW") && library.resolve(FreeChunk, "Mix_FreeChunk") &&
         library.resolve(LoadMUS_RW, "Mix_LoadMUS_RW") && library.resolve(FreeMusic, "Mix_FreeMusic") &&
         library.resolve(PlayChannelTimed, "Mix_PlayChannelTimed") && library.resolve(Volume, "Mix_Volume") &&
         library.resolve(Playing, "Mix_Playing") && library.resolve(HaltChannel, "Mix_HaltChannel") &&
         library.resolve(PlayMusic, "Mix_PlayMusic") && library.resolve(HaltMusic, "Mix_HaltMusic") &&
         library.resolve(PlayingMusic, "Mix_PlayingMusic") && library.resolve(VolumeMusic, "Mix_VolumeMusic");
}

}  // namespace platform
