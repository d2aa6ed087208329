/*
 * Plays small media files through the video player in real time and checks the pictures, sound,
 * position and events that come out. Preparation finishes some time after it is asked for, so the
 * tests call update() repeatedly until a condition holds or a time limit passes. Pictures are told
 * apart by the colour at their centre, and sound goes to a recording output instead of a device.
 * Events arrive through handlers registered before prepare() or play().
 */
#include "platform/VideoPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Texture.h"
#include "tests/support/Colour.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MediaFiles.h"

namespace {

using namespace media_fixtures;
using platform::VideoPlayer;
using testsupport::mediaFile;
using testsupport::pumpUntil;

uint32_t centre(const VideoPlayer& p) {
  auto t = p.texture();
  // With no texture yet the result is 0, so callers may ask at any time.
  return t ? t->pixel(t->width() / 2, t->height() / 2) : 0;
}

// The colour index (0 red, 1 green, 2 blue) the picture shows now; -1 for none.
int shownColour(const VideoPlayer& p) {
  for (int i = 0; i < kVideoFrames; ++i) {
    // Decoded colours needn't match exactly, so each channel-wise comparison gets a tolerance of
    // 40.
    if (testsupport::near(centre(p), kVideoColours[i], 40)) return i;
  }
  return -1;
}

struct PlayerFixture : ::testing::Test {
  // Shared with the player and declared before it, so the recording outlives the player and can be
  // read after playback.
  std::shared_ptr<testsupport::RecordedSound> sound = std::make_shared<testsupport::RecordedSound>();
  VideoPlayer player;
  void SetUp() override { player.setSoundOutput(sound); }
  bool pump(const std::function<bool()>& done, int ms = 3000) {
    return pumpUntil([this] { player.update(); }, done, std::chrono::milliseconds(ms));
  }
};

// Whether a library whose file name has this stem is mapped into the process.
bool mapped(const std::string& stem) {
  // On Linux this lists each file mapped into the running process, shared libraries included.
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    // The slash and the .so pin down the whole stem, while a version number after .so may still
    // follow.
    if (line.find("/" + stem + ".so") != std::string::npos) return true;
  }
  return false;
}

// Each test runs in a process of its own: nothing before this one opened a
// video in it.
TEST_F(PlayerFixture, TheVideoLibrariesAreLoadedOnlyWhenTheFirstVideoOpens) {
  const char* stems[] = {"libavformat", "libavcodec", "libavutil", "libswscale", "libswresample"};
  player.setPath(mediaFile(kMp4));
  // Setting a path opens nothing yet; the libraries come in with prepare().
  for (const char* stem : stems) EXPECT_FALSE(mapped(stem)) << stem;
  bool prepared = false;
  player.onPrepared([&](VideoPlayer&) { prepared = true; });
  player.prepare();
  ASSERT_TRUE(pump([&] { return prepared; }));
  for (const char* stem : stems) EXPECT_TRUE(mapped(stem)) << stem;
}

TEST_F(PlayerFixture, PreparingRaisesOneEventOnTheCallingThreadWithTheFirstPicture) {
  player.setPath(mediaFile(kMp4));
  int events = 0;
  // A default id belongs to no running thread, so the comparison below fails unless the handler
  // has set it.
  std::thread::id where;
  player.onPrepared([&](VideoPlayer& p) {
    ++events;
    where = std::this_thread::get_id();
    EXPECT_TRUE(p.isPrepared());
  });
  player.prepare();
  // prepare() returns before the video is ready; the result shows up during later updates.
  EXPECT_FALSE(player.isPrepared());
  ASSERT_TRUE(pump([&] { return events > 0; }));
  // Further updates would bring out a second event if one were raised.
  for (int i = 0; i < 10; ++i) player.update();
  EXPECT_EQ(events, 1);
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_FALSE(player.isPlaying());
  ASSERT_TRUE(player.texture());
  EXPECT_EQ(player.texture()->width(), kVideoSide);
  EXPECT_EQ(shownColour(player), 0);
  EXPECT_DOUBLE_EQ(player.position(), 0.0);
  EXPECT_TRUE(sound->samples().empty());  // nothing sounds before play
}

TEST_F(PlayerFixture, PlayingShowsEachPictureInTurnWithItsSoundAndEndsWithoutLooping) {
  player.setPath(mediaFile(kMp4));
  std::vector<int> seen;
  const auto start = std::chrono::steady_clock::now();
  player.play();  // prepares first
  // Sampled after updates, and a colour is noted only when it changes, so a picture that stays up
  // for many updates counts once. Asking isPrepared() as well keeps a player that is still
  // preparing from passing for one that has finished.
  ASSERT_TRUE(pump([&] {
    int c = shownColour(player);
    if (c >= 0 && (seen.empty() || seen.back() != c)) seen.push_back(c);
    return player.isPrepared() && !player.isPlaying();
  }));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  EXPECT_GE(took, std::chrono::milliseconds(190));  // paced: the third picture is due at 0.2 s
  // After the end the position stays at the last picture's time: pictures fall at 0, 0.1 and 0.2
  // s.
  EXPECT_NEAR(player.position(), 0.2, 0.01);
  auto samples = sound->samples();
  EXPECT_GT(samples.size(), 1000u);
  EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 8000);  // the half-scale tone
}

TEST_F(PlayerFixture, APictureSomeoneKeepsStaysAsItWasWhileLaterOnesAreShown) {
  player.setPath(mediaFile(kMp4));
  player.prepare();
  ASSERT_TRUE(pump([&] { return player.isPrepared() && player.texture(); }));
  const auto first = player.texture();
  const uint32_t firstCentre = first->pixel(first->width() / 2, first->height() / 2);
  player.play();
  ASSERT_TRUE(pump([&] { return shownColour(player) == 2; }));
  // Compares the pointers: a later picture comes in a texture of its own, which is why the one
  // held here keeps its pixels.
  EXPECT_NE(player.texture(), first);
  EXPECT_EQ(first->pixel(first->width() / 2, first->height() / 2), firstCentre);
  EXPECT_TRUE(testsupport::near(firstCentre, kVideoColours[0], 40));
}

TEST_F(PlayerFixture, LoopingGoesOnPastTheEndUntilStoppedAndStopGoesBackToTheStart) {
  player.setPath(mediaFile(kMp4));
  player.setLooping(true);
  player.play();
  // The file has three pictures, so a fifth can only come from a second pass.
  ASSERT_TRUE(pump([&] { return player.picturesShown() >= 5; }));
  EXPECT_TRUE(player.isPlaying());
  player.stop();
  // Playing state and position change within stop() itself; the first picture may need more
  // updates to return.
  EXPECT_FALSE(player.isPlaying());
  EXPECT_DOUBLE_EQ(player.position(), 0.0);
  ASSERT_TRUE(pump([&] { return shownColour(player) == 0; }));
  // Sound already handed to the output has to be dropped, or it would be heard after the stop.
  EXPECT_GE(sound->clears(), 1);
}

TEST_F(PlayerFixture, SeekingShowsThePictureAtThatTime) {
  player.setPath(mediaFile(kMp4));
  player.prepare();
  ASSERT_TRUE(pump([&] { return player.isPrepared(); }));
  player.seek(0.2);
  ASSERT_TRUE(pump([&] { return shownColour(player) == 2; }));
  EXPECT_NEAR(player.position(), 0.2, 0.01);
  // Going backwards can't be done by reading on, so this covers the other direction from the seek
  // above.
  player.seek(0.1);
  ASSERT_TRUE(pump([&] { return shownColour(player) == 1; }));
  EXPECT_NEAR(player.position(), 0.1, 0.01);
}

TEST_F(PlayerFixture, SoundOffOrAtAVolumeScalesWhatTheOutputGets) {
  struct Case {
    bool on;
    float volume;
    // Bounds for the loudest sample. Those for volume 0.5 are half of those for 1.0: 7000 and 9500
    // against 14000 and 19000.
    int lowestPeak, highestPeak;
  };
  // The tone's peak is about half of full scale.
  for (const Case c : {Case{false, 1.0f, 0, 0}, Case{true, 0.5f, 7000, 9500}, Case{true, 1.0f, 14000, 19000}}) {
    SCOPED_TRACE(testing::Message() << c.on << " " << c.volume);
    // A new recording and player for each case, so a loud case can't raise the peak of another.
    auto recorded = std::make_shared<testsupport::RecordedSound>();
    VideoPlayer p;
    p.setSoundOutput(recorded);
    p.setSound(c.on, c.volume);
    p.setPath(mediaFile(kMp4));
    p.play();
    ASSERT_TRUE(pumpUntil([&] { p.update(); }, [&] { return p.isPrepared() && !p.isPlaying(); }));
    auto s = recorded->samples();
    // No samples count as a peak of 0, so sound that is off may arrive as silence or not at all.
    int peak = s.empty() ? 0 : *std::max_element(s.begin(), s.end());
    EXPECT_GE(peak, c.lowestPeak);
    EXPECT_LE(peak, c.highestPeak);
  }
}

TEST(VideoPlayer, FilesThatCannotPlayRaiseTheErrorEventAndShowNothing) {
  testsupport::LogCapture log;
  const std::string folder = std::filesystem::temp_directory_path().string();
  // Besides missing and damaged files this takes in a folder, an empty path and /dev/zero, which
  // never ends, so opening it must give up by itself.
  for (const std::string& path : {mediaFile("missing.mp4"), mediaFile(kTruncatedMp4), mediaFile(kSoundOnlyMp4),
                                 mediaFile(kBrokenPng), folder, std::string("/dev/zero"), std::string()}) {
    SCOPED_TRACE(path);
    VideoPlayer p;
    p.setSound(false, 0);
    int errors = 0, prepared = 0;
    p.onError([&](VideoPlayer&) { ++errors; });
    p.onPrepared([&](VideoPlayer&) { ++prepared; });
    p.setPath(path);
    p.play();
    ASSERT_TRUE(pumpUntil([&] { p.update(); }, [&] { return errors > 0; }));
    EXPECT_EQ(prepared, 0);
    EXPECT_TRUE(p.hasFailed());
    EXPECT_FALSE(p.isPrepared());
    EXPECT_FALSE(p.isPlaying());
    EXPECT_FALSE(p.texture());
    EXPECT_FALSE(p.error().empty());
  }
}

// A handler unsubscribing itself runs once; another path drops the prepared video.
TEST_F(PlayerFixture, HandlersMayUnsubscribeThemselvesAndANewPathNeedsANewPreparation) {
  int calls = 0;
  // Captured by reference because the handler needs the id that onPrepared returns only after the
  // handler has been made.
  int id = 0;
  id = player.onPrepared([&](VideoPlayer& p) {
    ++calls;
    p.unsubscribe(id);
  });
  player.setPath(mediaFile(kMp4));
  player.prepare();
  ASSERT_TRUE(pump([&] { return calls > 0; }));
  // Prepares again with the handler gone, so calls must stay at 1.
  player.prepare();
  ASSERT_TRUE(pump([&] { return player.isPrepared(); }));
  for (int i = 0; i < 5; ++i) player.update();
  EXPECT_EQ(calls, 1);
  player.setPath(mediaFile(kSoundOnlyMp4));
  EXPECT_FALSE(player.isPrepared());
  // Returning to the earlier path doesn't bring its preparation back.
  player.setPath(mediaFile(kMp4));
  EXPECT_FALSE(player.isPrepared());
}

}  // namespace
