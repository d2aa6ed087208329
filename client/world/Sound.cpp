/*
 * Loads clips into numbered slots and plays them, with one source shared by the slots and a second
 * one for looping background music. On the main thread load, start and stop act at once through
 * loadNow, startNow and stopNow. From another thread they go through post, which leaves one piece
 * of work in shared fields and waits until update has run it on the main thread. init must size
 * the bank first, since slots outside it are ignored.
 */
#include "client/world/Sound.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mSystem.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace CLIENT_NS {
namespace {

// Values of Sound::status. update tells waiting work from idle by status >= kLoad, so a new kind
// must not be numbered lower.
constexpr int kIdle = 0;
constexpr int kLoad = 2;
constexpr int kStart = 3;
constexpr int kStop = 4;

// Guards the posted work: status, postem, filenametemp, volumetemp and both counters. It is not
// held while the work runs.
std::mutex postLock;
float volumetemp = 0;
// Each accepted post takes the next number as its ticket and is finished once servedCount reaches
// it. Watching status instead could mislead a waiter, as another thread may post again right after
// it turns idle.
uint64_t postedCount = 0;
uint64_t servedCount = 0;

// The one source every slot plays on.
std::shared_ptr<platform::AudioSource> slotSource;

bool activeTab() { return Management::tab == kTab; }

bool validSlot(int slot) { return slot >= 0 && static_cast<size_t>(slot) < Sound::music.size(); }

struct PostTexts {
  std::string busy, done, tooLong;
};

// Hands one piece of work to the main thread and waits for update to run it.
void post(int kind, const std::string& path, int slot, float volume, const PostTexts& texts) {
  uint64_t ticket = 0;
  {
    std::lock_guard lock(postLock);
    // There is room for one piece of work only: a post that finds another waiting is logged and
    // dropped, not queued.
    if (Sound::status != kIdle) {
      platform::Log::error(kind == kLoad ? texts.busy + Sound::filenametemp : texts.busy);
      return;
    }
    Sound::status = kind;
    if (kind == kLoad) Sound::filenametemp = path;
    Sound::postem = slot;
    volumetemp = volume;
    ticket = ++postedCount;
  }
  const auto started = std::chrono::steady_clock::now();
  // Polls 100 times with 5 ms sleeps, about half a second. The lock is released before each sleep
  // so that update can take it.
  for (int i = 0; i < Sound::MAXTIME; ++i) {
    {
      std::lock_guard lock(postLock);
      if (servedCount >= ticket) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        platform::Log::info(texts.done + std::to_string(ms.count()) + "ms");
        return;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(Sound::INTERVAL));
  }
  // Giving up does not withdraw the work: status stays set, and a later update still runs it.
  platform::Log::error(texts.tooLong);
}

std::shared_ptr<platform::SoundClip> readClip(const std::string& path) {
  if (!platform::Audio::isOpen()) return nullptr;
  // The path is tried as given, then with each extension; the first one found decides. A null
  // result leaves the slot silent.
  for (const char* ext : {"", ".wav", ".ogg"}) {
    if (auto bytes = platform::Resources::readBytes(path + ext)) return platform::SoundClip::fromBytes(*bytes);
  }
  return nullptr;
}

}  // namespace

void Sound::init(std::span<const int> musicID, std::span<const int> sID) {
  // A bank already built is kept; Reset must empty it before it can be built again.
  if (!player.empty() || !music.empty()) return;
  init();
  l1 = static_cast<int>(musicID.size());
  const size_t slots = musicID.size() + sID.size();
  // Sized before loading, because validSlot checks against music.size().
  music.assign(slots, nullptr);
  player.assign(slots, nullptr);
  for (int i = 0; static_cast<size_t>(i) < slots; ++i) {
    // With 3 music and 2 effect ids, slots 0 to 2 load /music/0 to /music/2, and slots 3 and 4
    // load /sound/0 and /sound/1.
    const std::string path = i < l1 ? "/music/" + std::to_string(i) : "/sound/" + std::to_string(i - l1);
    getAssetSoundFile(path, i);
  }
}

void Sound::init() {
  audioListener = std::make_unique<platform::AudioListener>();
  audioListener->setEnabled(activeTab());
  SoundBGLoop = std::make_unique<platform::AudioSource>();
  Management::UpdateActiveAudioListener();
}

void Sound::getAssetSoundFile(const std::string& path, int slot) {
  stop(slot);
  load(Main::res + path, slot);
}

void Sound::load(const std::string& path, int slot) {
  if (mSystem::isMainThread()) {
    loadNow(path, slot);
    return;
  }
  post(kLoad, path, slot, 0,
       {"CANNOT LOAD AUDIO " + path + " WHEN LOADING ", "Load Audio " + path + " done in ",
        "TOO LONG FOR LOAD AUDIO " + path});
}

void Sound::start(float volume, int slot) {
  if (mSystem::isMainThread()) {
    startNow(volume, slot);
    return;
  }
  post(kStart, {}, slot, volume, {"CANNOT START AUDIO WHEN STARTING", "Start Audio done in ", "TOO LONG FOR START AUDIO"});
}

void Sound::stop(int slot) {
  if (mSystem::isMainThread()) {
    stopNow(slot);
    return;
  }
  post(kStop, {}, slot, 0, {"CANNOT STOP AUDIO WHEN STOPPING", "Stop Audio done in ", "TOO LONG FOR STOP AUDIO"});
}

void Sound::loadNow(const std::string& path, int slot) {
  if (!validSlot(slot)) return;
  music[static_cast<size_t>(slot)] = readClip(path);
  // Made on the first load and again after Reset, which drops it.
  if (!slotSource) slotSource = std::make_shared<platform::AudioSource>();
  player[static_cast<size_t>(slot)] = slotSource;
}

// Checked again here: a start posted from another thread is served a tick
// later, when the user may have left this tab.
void Sound::startNow(float volume, int slot) {
  if (!validSlot(slot) || !activeTab()) return;
  const auto& source = player[static_cast<size_t>(slot)];
  if (source) source->playOneShot(music[static_cast<size_t>(slot)], volume);
}

void Sound::stopNow(int slot) {
  if (!validSlot(slot)) return;
  // The source is shared, so this stop is not limited to the given slot.
  if (const auto& source = player[static_cast<size_t>(slot)]) source->stop();
}

void Sound::play(int slot, float volume) {
  if (!activeTab() || isNotPlay || !GameCanvas::isPlaySound) return;
  start(volume, slot);
}

// Effects follow the music slots: with l1 = 3, effect 2 plays slot 5.
void Sound::playSound(int id, float volume) { play(l1 + id, volume); }

void Sound::playSound1(int id, float volume) { play(id, volume); }

void Sound::playMus(int type, float volume, bool /*loop*/) {
  if (isNotPlay) return;
  // Music is played quieter than asked, but never at zero: 1.0 becomes 0.7, and 0.2 becomes 0.01.
  float v = volume - 0.3f;
  if (v <= 0) v = 0.01f;
  playSoundBGLoop(type, v);
}

void Sound::playSoundBGLoop(int id, float volume) {
  if (!activeTab() || !GameCanvas::isPlaySound) return;
  if (id == 0) {  // the air ship plays once, louder
    // Takes the one-shot path on the shared source, so sTopSoundBG does not stop it and
    // isPlayingSoundBG does not report it.
    playSound1(0, volume + 0.2f);
    return;
  }
  // A loop already playing wins: to change the track, call sTopSoundBG first.
  if (!SoundBGLoop || SoundBGLoop->isPlaying() || !validSlot(id)) return;
  SoundBGLoop->loop = true;
  SoundBGLoop->clip = music[static_cast<size_t>(id)];
  SoundBGLoop->volume = volume;
  SoundBGLoop->play();
}

bool Sound::isPlayingSoundBG() { return SoundBGLoop && SoundBGLoop->isPlaying(); }

void Sound::sTopSoundBG() {
  if (SoundBGLoop) SoundBGLoop->stop();
}

void Sound::stopAllz() {
  for (int i = 0; static_cast<size_t>(i) < music.size(); ++i) stop(i);
  for (int i = 0; i < l1; ++i) sTopSoundBG();
}

void Sound::stopAllBg() {
  for (int i = 0; static_cast<size_t>(i) < music.size(); ++i) stop(i);
  sTopSoundBG();
  if (SoundRun) SoundRun->stop();
  if (SoundWater) SoundWater->stop();
}

bool Sound::isPlayingSound() { return SoundRun && SoundRun->isPlaying(); }

void Sound::update() {
  // A cheap look without the lock, as most ticks have no work; status is atomic for this. It is
  // checked again under the lock before the fields are read.
  if (status < kLoad) return;
  int kind = kIdle;
  std::string path;
  int slot = 0;
  float volume = 0;
  {
    std::lock_guard lock(postLock);
    if (status < kLoad) return;
    kind = status;
    path = filenametemp;
    slot = postem;
    volume = volumetemp;
  }
  // Runs without the lock, so a slow load does not block threads that poll or post. status is
  // still set meanwhile, which makes post refuse new work and keeps the fields unchanged.
  if (kind == kLoad) loadNow(path, slot);
  if (kind == kStart) startNow(volume, slot);
  if (kind == kStop) stopNow(slot);
  std::lock_guard lock(postLock);
  status = kIdle;
  // No post was accepted while status was set, so the newest ticket is the one just served.
  servedCount = postedCount;
}

void Sound::Reset() {
  {
    std::lock_guard lock(postLock);
    status = kIdle;
    postem = 0;
    filenametemp.clear();
    // Counts pending work as served, so a thread waiting in post returns instead of running into
    // its time limit.
    servedCount = postedCount;
  }
  if (slotSource) slotSource->stop();
  slotSource.reset();
  player.clear();
  music.clear();
  SoundBGLoop.reset();
  SoundRun.reset();
  SoundWater.reset();
  audioListener.reset();
  l1 = 0;
  isNotPlay = false;
  stopAll = false;
}

}  // namespace CLIENT_NS
