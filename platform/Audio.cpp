/*
 * Plays sound effects and music through the mixer library, reached by the shared pointer mix,
 * which open sets. openSoon merely raises a flag; isOpen, asked whenever a clip or track is made
 * or the music volume set, does the opening. The mixer gives a channel to a new sound once the old
 * one has ended, so start stamps each play with a rising number, and an AudioSource touches a
 * channel only while its own number is still on it. Clips and tracks come from fromBytes, which
 * returns null while audio cannot be opened.
 */
#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/MixerLibrary.h"
#include "platform/SoundDevice.h"

namespace platform {
namespace {
// Never destroyed, so listeners and sources held in statics may go at any
// point of the exit.
std::mutex& listenerMutex() {
  static auto* m = new std::mutex;
  return *m;
}
std::vector<AudioListener*>& listeners() {
  static auto* v = new std::vector<AudioListener*>;
  return *v;
}
std::atomic<bool> audioOpen{false};
// Audio asked for and not opened yet: it opens on first use (openSoon).
std::atomic<bool> audioWanted{false};
std::mutex& openMutex() {
  static auto* m = new std::mutex;
  return *m;
}
// Set when audio opens; every call into it is made while audio is open or
// on what was made while it was.
const MixerLibrary* mix = nullptr;

// Per channel, the number of the play that last started on it: a source owns
// a channel while the channel plays and still holds the source's number.
std::vector<uint64_t>& channelPlays() {
  static auto* v = new std::vector<uint64_t>;
  return *v;
}
uint64_t lastPlay = 0;

int toMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
}  // namespace

AudioListener::AudioListener() {
  std::lock_guard lock(listenerMutex());
  listeners().push_back(this);
}

AudioListener::~AudioListener() {
  std::lock_guard lock(listenerMutex());
  std::erase(listeners(), this);
}

// Returns a copy made under the lock, so the caller can walk it while others register. The
// pointers in it own nothing and do not keep a listener alive.
std::vector<AudioListener*> AudioListener::all() {
  std::lock_guard lock(listenerMutex());
  return listeners();
}

SoundClip::~SoundClip() {
  if (chunk_) mix->FreeChunk(chunk_);
}

std::shared_ptr<SoundClip> SoundClip::fromBytes(std::span<const uint8_t> bytes) {
  if (!Audio::isOpen() || bytes.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  // The 1 hands rw over: the loader closes it, on failure too. The samples are decoded into the
  // chunk, so the caller's bytes are not needed afterwards.
  Mix_Chunk* chunk = mix->LoadWAV_RW(rw, 1);
  if (!chunk) return nullptr;
  std::shared_ptr<SoundClip> clip(new SoundClip());
  clip->chunk_ = chunk;
  return clip;
}

int SoundClip::play(float volume, bool loop) const {
  uint64_t number = 0;
  return start(volume, loop, number);
}

// Channel -1 asks for a free one; with all 16 busy the call fails and the result is -1. The volume
// is set after the start because the channel is not known before. playNumber is written only on
// success.
int SoundClip::start(float volume, bool loop, uint64_t& playNumber) const {
  if (!audioOpen || !chunk_) return -1;
  const int channel = mix->PlayChannelTimed(-1, chunk_, loop ? -1 : 0, -1);
  if (channel < 0) return -1;
  mix->Volume(channel, toMixVolume(volume));
  auto& plays = channelPlays();
  if (static_cast<size_t>(channel) >= plays.size()) plays.resize(static_cast<size_t>(channel) + 1, 0);
  playNumber = ++lastPlay;
  plays[static_cast<size_t>(channel)] = playNumber;
  return channel;
}

AudioSource::~AudioSource() { stop(); }

// True only while the held play is the latest on its channel and the channel still plays. If play
// 7 ended on channel 3 and play 8 of another source began there, the source holding 7 gets false
// and leaves the channel alone.
bool AudioSource::sounding(const Held& h) {
  if (!audioOpen || h.channel < 0) return false;
  const auto& plays = channelPlays();
  const auto c = static_cast<size_t>(h.channel);
  return c < plays.size() && plays[c] == h.play && mix->Playing(h.channel) != 0;
}

void AudioSource::play() {
  if (own_ && sounding(*own_)) mix->HaltChannel(own_->channel);
  own_.reset();
  if (!clip) return;
  Held h;
  // Holding the clip keeps its samples alive for as long as the play is held; freeing a chunk
  // would cut off the sound using it.
  h.clip = clip;
  h.volume = std::clamp(volume, 0.0f, 1.0f);
  h.loop = loop;
  h.channel = clip->start(h.volume, loop, h.play);
  if (h.channel >= 0) own_ = std::move(h);
}

void AudioSource::playOneShot(std::shared_ptr<SoundClip> oneShot, float volumeScale) {
  // Finished shots are dropped here, before a new one is added, which keeps the list short and
  // lets go of their clips. A null clip still does this tidying.
  std::erase_if(shots_, [](const Held& h) { return !sounding(h); });
  if (!oneShot) return;
  Held h;
  h.clip = std::move(oneShot);
  // The product is clamped, not the factors: volume 0.5 with a scale of 3 gives 1.5 and plays at
  // 1.
  h.volume = std::clamp(volume * volumeScale, 0.0f, 1.0f);
  h.channel = h.clip->start(h.volume, false, h.play);
  if (h.channel >= 0) shots_.push_back(std::move(h));
}

void AudioSource::stop() {
  if (own_ && sounding(*own_)) mix->HaltChannel(own_->channel);
  own_.reset();
  for (const Held& h : shots_) {
    if (sounding(h)) mix->HaltChannel(h.channel);
  }
  shots_.clear();
}

bool AudioSource::isPlaying() const { return own_ && sounding(*own_); }

// Ended shots are skipped but stay in the list, as this is const. The clip pointers are borrowed
// from the source's held plays.
std::vector<AudioSource::Voice> AudioSource::playing() const {
  std::vector<Voice> out;
  if (own_ && sounding(*own_)) out.push_back({own_->clip.get(), own_->volume, own_->loop});
  for (const Held& h : shots_) {
    if (sounding(h)) out.push_back({h.clip.get(), h.volume, false});
  }
  return out;
}

// Runs before bytes_ is destroyed, so the music is freed while the memory it reads from still
// exists.
MusicTrack::~MusicTrack() {
  if (music_) mix->FreeMusic(music_);
}

std::shared_ptr<MusicTrack> MusicTrack::fromBytes(std::vector<uint8_t> bytes) {
  if (!Audio::isOpen() || bytes.empty()) return nullptr;
  std::shared_ptr<MusicTrack> t(new MusicTrack());
  // The bytes move into the track before the reader is made over them: music is read while it
  // plays, so they must stay at one address as long as the track lives.
  t->bytes_ = std::move(bytes);
  SDL_RWops* rw = SDL_RWFromConstMem(t->bytes_.data(), static_cast<int>(t->bytes_.size()));
  t->music_ = rw ? mix->LoadMUS_RW(rw, 1) : nullptr;
  if (!t->music_) return nullptr;
  return t;
}

bool MusicTrack::play(int loops) const { return audioOpen && music_ && mix->PlayMusic(music_, loops) == 0; }

namespace Audio {
// The flag is tested again under the lock by the exchange, so a thread that waited there does not
// open a second time. A failed open has also lowered the flag, so it is not retried until openSoon
// asks again.
bool isOpen() {
  if (audioWanted.load()) {
    std::lock_guard lock(openMutex());
    if (audioWanted.exchange(false)) open();
  }
  return audioOpen;
}
void stopChannel(int channel) {
  if (audioOpen && channel >= 0) mix->HaltChannel(channel);
}
bool isChannelPlaying(int channel) { return audioOpen && channel >= 0 && mix->Playing(channel) != 0; }
void stopAllChannels() {
  if (audioOpen) mix->HaltChannel(-1);
}
void stopMusic() {
  if (audioOpen) mix->HaltMusic();
}
bool isMusicPlaying() { return audioOpen && mix->PlayingMusic() != 0; }
void setMusicVolume(float volume) {
  if (isOpen()) mix->VolumeMusic(toMixVolume(volume));
}

bool open() {
  if (audioOpen) return true;
  // Kept after close, so clips and tracks that outlive the audio session can still reach the
  // library in their destructors.
  if (!mix) mix = MixerLibrary::get();
  if (!mix) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SoundDevice::noDevice("sounds", SDL_GetError());
    return false;
  }
  SoundDevice::quietDriverMessages();
  if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SoundDevice::noDevice("sounds", SDL_GetError());
    // Undoes the SDL_InitSubSystem above, since SDL counts these calls; it comes after the error
    // text has been read.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mix->AllocateChannels(16);
  // Raised last, when the mixer has its channels, because the other functions take it as leave to
  // use mix.
  audioOpen = true;
  return true;
}

void openSoon() {
  if (!audioOpen) audioWanted = true;
}

void loadSoon() {
  if (audioWanted) MixerLibrary::startLoading();
}

void close() {
  // Withdraws a request still waiting, even when audio was never opened; otherwise a later isOpen
  // would open it.
  audioWanted = false;
  if (!audioOpen) return;
  mix->HaltChannel(-1);
  mix->HaltMusic();
  mix->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioOpen = false;
  // lastPlay is not reset along with this, so a number held from before the close cannot match a
  // play made after reopening.
  channelPlays().clear();
}
}  // namespace Audio

}  // namespace platform
