#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <mutex>

namespace platform {
namespace {
std::mutex listenerMutex;
std::vector<AudioListener*> listeners;
bool audioOpen = false;

int toMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
}  // namespace

AudioListener::AudioListener() {
  std::lock_guard lock(listenerMutex);
  listeners.push_back(this);
}

AudioListener::~AudioListener() {
  std::lock_guard lock(listenerMutex);
  std::erase(listeners, this);
}

std::vector<AudioListener*> AudioListener::all() {
  std::lock_guard lock(listenerMutex);
  return listeners;
}

SoundClip::~SoundClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<SoundClip> SoundClip::fromBytes(std::span<const uint8_t> bytes) {
  if (!audioOpen || bytes.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
  if (!chunk) return nullptr;
  std::shared_ptr<SoundClip> clip(new SoundClip());
  clip->chunk_ = chunk;
  return clip;
}

int SoundClip::play(float volume, bool loop) const {
  if (!audioOpen || !chunk_) return -1;
  const int channel = Mix_PlayChannel(-1, chunk_, loop ? -1 : 0);
  if (channel >= 0) Mix_Volume(channel, toMixVolume(volume));
  return channel;
}

MusicTrack::~MusicTrack() {
  if (music_) Mix_FreeMusic(music_);
}

std::shared_ptr<MusicTrack> MusicTrack::fromBytes(std::vector<uint8_t> bytes) {
  if (!audioOpen || bytes.empty()) return nullptr;
  std::shared_ptr<MusicTrack> t(new MusicTrack());
  t->bytes_ = std::move(bytes);
  SDL_RWops* rw = SDL_RWFromConstMem(t->bytes_.data(), static_cast<int>(t->bytes_.size()));
  t->music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
  if (!t->music_) return nullptr;
  return t;
}

bool MusicTrack::play(int loops) const { return audioOpen && music_ && Mix_PlayMusic(music_, loops) == 0; }

namespace Audio {
bool isOpen() { return audioOpen; }
void stopChannel(int channel) {
  if (audioOpen && channel >= 0) Mix_HaltChannel(channel);
}
bool isChannelPlaying(int channel) { return audioOpen && channel >= 0 && Mix_Playing(channel) != 0; }
void stopAllChannels() {
  if (audioOpen) Mix_HaltChannel(-1);
}
void stopMusic() {
  if (audioOpen) Mix_HaltMusic();
}
bool isMusicPlaying() { return audioOpen && Mix_PlayingMusic() != 0; }
void setMusicVolume(float volume) {
  if (audioOpen) Mix_VolumeMusic(toMixVolume(volume));
}

bool open() {
  if (audioOpen) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(16);
  audioOpen = true;
  return true;
}

void close() {
  if (!audioOpen) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioOpen = false;
}
}  // namespace Audio

}  // namespace platform
