#pragma once
#include <cstdint>
#include <memory>
#include <optional>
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
  friend class AudioSource;
  SoundClip() = default;
  // Like play; also the number of this play on its channel.
  int start(float volume, bool loop, uint64_t& playNumber) const;
  Mix_Chunk* chunk_ = nullptr;
};

// A speaker: plays its own clip (at `volume`, looping when `loop`; both
// applied when play starts) and any number of one-shot clips over it.
// stop() silences both. It only ever stops the channels it started itself,
// never another source's. Main thread only.
class AudioSource {
 public:
  AudioSource() = default;
  ~AudioSource();  // stops what it plays
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  std::shared_ptr<SoundClip> clip;
  float volume = 1.0f;  // 0..1; also scales the one-shots
  bool loop = false;

  // Restarts `clip` on the source's own voice; nothing without a clip.
  void play();
  // Plays a clip once over whatever sounds; nothing for a null clip.
  void playOneShot(std::shared_ptr<SoundClip> oneShot, float volumeScale = 1.0f);
  void stop();
  bool isPlaying() const;  // the own voice

  struct Voice {
    const SoundClip* clip;
    float volume;
    bool loop;
  };
  // What sounds now: the own voice first, then the one-shots.
  std::vector<Voice> playing() const;

 private:
  struct Held {
    int channel = -1;
    uint64_t play = 0;
    std::shared_ptr<SoundClip> clip;
    float volume = 0;
    bool loop = false;
  };
  static bool sounding(const Held& h);
  std::optional<Held> own_;
  std::vector<Held> shots_;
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
// Engine side. open opens now; openSoon opens on first use (isOpen, a clip
// or track made, the music's volume set), and loadSoon, once audio is asked
// for, starts loading the mixer on a thread of its own meanwhile.
bool open();
void openSoon();
void loadSoon();
void close();
}  // namespace Audio

}  // namespace platform
