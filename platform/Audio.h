#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

// An audio listener. Exactly one should be enabled: the host enables the
// active client's. Listeners register themselves while they exist.
class AudioListener {
 public:
  AudioListener();
  ~AudioListener();
  AudioListener(const AudioListener&) = delete;
  AudioListener& operator=(const AudioListener&) = delete;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }

  // Every listener that exists, oldest first.
  static std::vector<AudioListener*> all();

 private:
  bool enabled_ = true;
};

// A decoded sound effect (WAV, OGG, ...).
class SoundClip {
 public:
  ~SoundClip();
  SoundClip(const SoundClip&) = delete;
  SoundClip& operator=(const SoundClip&) = delete;
  // Null when audio is closed or the bytes do not decode.
  static std::shared_ptr<SoundClip> fromBytes(std::span<const uint8_t> bytes);
  // Plays on a free channel; volume 0..1; -1 when it could not play.
  int play(float volume, bool loop = false) const;

 private:
  SoundClip() = default;
  Mix_Chunk* chunk_ = nullptr;
};

// A music track; one plays at a time.
class MusicTrack {
 public:
  ~MusicTrack();
  MusicTrack(const MusicTrack&) = delete;
  MusicTrack& operator=(const MusicTrack&) = delete;
  static std::shared_ptr<MusicTrack> fromBytes(std::vector<uint8_t> bytes);
  bool play(int loops) const;  // -1 forever

 private:
  MusicTrack() = default;
  std::vector<uint8_t> bytes_;
  Mix_Music* music_ = nullptr;
};

namespace Audio {
bool isOpen();
void stopChannel(int channel);
bool isChannelPlaying(int channel);
void stopAllChannels();
void stopMusic();
bool isMusicPlaying();
void setMusicVolume(float volume);  // 0..1
// Engine side.
bool open();
void close();
}  // namespace Audio

}  // namespace platform
