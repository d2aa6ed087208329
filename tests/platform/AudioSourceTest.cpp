/*
 * Plays generated WAV clips through audio sources on a headless engine and checks which voices
 * each source reports as its own. A source has one main voice, started from its clip by play, and
 * any one-shots layered beside it; stop ends both kinds without touching other sources. The
 * fixture opens the engine with audio before it makes the clips, because without a device no clip
 * can be made, as the closed test shows.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Audio.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/Wav.h"

namespace {

class AudioSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    engine = testsupport::makeHeadlessEngine(64, 64, true);
    if (!engine->audioAvailable()) GTEST_SKIP() << "no audio device";
    const auto longWav = testsupport::makeWav(3000);
    const auto shortWav = testsupport::makeWav(40);
    longClip = platform::SoundClip::fromBytes(longWav);
    shortClip = platform::SoundClip::fromBytes(shortWav);
    ASSERT_TRUE(longClip && shortClip);
  }
  // Declared before the clips, so it is destroyed after them: members go in reverse order.
  std::unique_ptr<platform::Engine> engine;
  std::shared_ptr<platform::SoundClip> longClip, shortClip;
};

TEST_F(AudioSourceTest, OwnVoiceAndOneShotsLayerAndStopSilencesOnlyThisSource) {
  platform::AudioSource music, effects;
  music.clip = longClip;
  music.loop = true;
  music.volume = 0.25f;
  music.play();
  effects.volume = 0.5f;
  effects.playOneShot(longClip, 0.5f);
  effects.playOneShot(longClip, 1.0f);
  effects.playOneShot(nullptr);

  EXPECT_TRUE(music.isPlaying());
  ASSERT_EQ(music.playing().size(), 1u);
  EXPECT_FLOAT_EQ(music.playing()[0].volume, 0.25f);
  EXPECT_TRUE(music.playing()[0].loop);
  EXPECT_FALSE(effects.isPlaying()) << "one-shots are not the own voice";
  const auto shots = effects.playing();
  ASSERT_EQ(shots.size(), 2u);
  // 0.5 for the shot times 0.5 for the source gives 0.25; the second shot, at 1.0, gives 0.5. The
  // null clip added no voice.
  EXPECT_FLOAT_EQ(shots[0].volume, 0.25f) << "one-shot volume is scaled by the source volume";
  EXPECT_FLOAT_EQ(shots[1].volume, 0.5f);
  EXPECT_EQ(shots[0].clip, longClip.get());

  effects.stop();
  EXPECT_TRUE(effects.playing().empty());
  EXPECT_TRUE(music.isPlaying()) << "another source keeps playing";

  music.clip = shortClip;
  music.loop = false;
  music.play();  // replaces the own voice
  ASSERT_EQ(music.playing().size(), 1u);
  EXPECT_EQ(music.playing()[0].clip, shortClip.get());
  music.stop();
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioSourceTest, AFinishedVoiceDoesNotClaimItsChannelWhenAnotherSourceReusesIt) {
  platform::AudioSource first, second;
  first.playOneShot(shortClip);
  ASSERT_EQ(first.playing().size(), 1u);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // Playback runs in real time, so the end is polled for; the deadline turns a voice that never
  // ends into a failure instead of an endless loop.
  while (!first.playing().empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(first.playing().empty()) << "the short clip ends";
  // The freed channel is the first free one, so the next play takes it.
  second.clip = longClip;
  second.play();
  // The first source must have forgotten the channel by now, or this would silence the second
  // one's voice.
  first.stop();
  EXPECT_TRUE(second.isPlaying());
}

TEST(AudioSourceClosed, SilentWithoutAnAudioDevice) {
  auto engine = testsupport::makeHeadlessEngine(64, 64, false);
  const auto wav = testsupport::makeWav(100);
  EXPECT_FALSE(platform::SoundClip::fromBytes(wav));
  platform::AudioSource s;
  s.play();
  s.playOneShot(nullptr);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.playing().empty());
  s.stop();
}

}  // namespace
