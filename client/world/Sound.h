#pragma once
#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "platform/Audio.h"

namespace CLIENT_NS {

// The instance's sound player: a bank of slots (the music slots first, then
// the effect slots) loaded once from the resource store, one-shot plays, one
// looping background source. Only the instance whose tab is active plays or
// starts anything; a missing clip is silent.
//
// Main thread. load, start and stop called from another thread post their
// work, which update serves in the next logic tick; the caller waits at most
// INTERVAL * MAXTIME ms and must not hold the world lock meanwhile.
class Sound {
 public:
  static constexpr int INTERVAL = 5;  // ms
  static constexpr int MAXTIME = 100;

  // Posted work (guarded by the posting lock): 0 idle, 2 a load, 3 a start,
  // 4 a stop is waiting.
  static inline std::atomic<int> status{0};
  static inline int postem = 0;
  static inline std::string filenametemp;

  static inline bool isNotPlay = false;  // playMus and play do nothing
  static inline bool stopAll = false;    // sound is switched off in the options
  // Nature sounds and running: never created, so every use is a no-op.
  static inline std::unique_ptr<platform::AudioSource> SoundWater;
  static inline std::unique_ptr<platform::AudioSource> SoundRun;
  static inline std::unique_ptr<platform::AudioSource> SoundBGLoop;
  static inline std::vector<std::shared_ptr<platform::SoundClip>> music;
  // Per slot, the source that plays it (all slots share one); null until
  // the slot was loaded.
  static inline std::vector<std::shared_ptr<platform::AudioSource>> player;
  static inline int l1 = 0;  // number of music slots: effect id n plays slot l1 + n
  static inline std::unique_ptr<platform::AudioListener> audioListener;

  // Builds the bank once: only the lengths of the id lists count.
  static void init(std::span<const int> musicID, std::span<const int> sID);
  static void getAssetSoundFile(const std::string& path, int slot);
  static void load(const std::string& path, int slot);
  static void start(float volume, int slot);
  static void stop(int slot);

  static void playSound(int id, float volume);   // effect id
  static void playSound1(int id, float volume);  // slot id, once
  static void playMus(int type, float volume, bool loop);
  static void playSoundBGLoop(int id, float volume);
  static bool isPlayingSoundBG();
  static void sTopSoundBG();
  static void stopAllz();
  // Stops every slot and every source; the host calls it when this
  // instance's tab is left.
  static void stopAllBg();
  static bool isPlayingSound();

  // Serves the work posted by another thread; every logic tick.
  static void update();

  // Back to the start state (tests).
  static void Reset();

 private:
  static void init();
  static void play(int slot, float volume);
  static void loadNow(const std::string& path, int slot);
  static void startNow(float volume, int slot);
  static void stopNow(int slot);
};

}  // namespace CLIENT_NS
