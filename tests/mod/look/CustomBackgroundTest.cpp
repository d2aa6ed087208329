/*
 * Checks how the background list is loaded, built, saved and rotated. Paths enter through LoadData
 * or AddPaths, Update turns them into picture, GIF or video objects, and Paint plays the current
 * one and moves the index by the clock. All of this lives in static members and in settings files,
 * so the fixture clears both before a test. Tests that restart the list call Reset and then
 * LoadData, which reads back what was saved.
 */
#include "mod/look/CustomBackground.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/ui/Image.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Utils.h"
#include "mod/look/BackgroundVideo.h"
#include "mod/look/GifImage.h"
#include "mod/look/IBackground.h"
#include "mod/look/StaticImage.h"
#include "platform/VideoPlayer.h"
#include "tests/mod/support/CommandFixture.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/Pictures.h"

namespace {

using namespace media_fixtures;
using CLIENT_NS::BackgroundVideo;
using CLIENT_NS::CustomBackground;
using CLIENT_NS::GifImage;
using CLIENT_NS::StaticImage;
using CLIENT_NS::Utils;
using testsupport::mediaFile;

// Each key is also the name of a file in the data folder, which is how SetUp removes settings left
// by an earlier test.
constexpr const char* kKeys[] = {CustomBackground::kPathsKey,       CustomBackground::kChangeKey,
                                 CustomBackground::kIndexKey,       CustomBackground::kSpeedKey,
                                 CustomBackground::kIntervalKey,    CustomBackground::kDefaultModeKey,
                                 CustomBackground::kOverrideModesKey};

class CustomBackgrounds : public modtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    if (HasFatalFailure()) return;
    CustomBackground::Reset();
    for (const char* key : kKeys) std::filesystem::remove(Utils::dataPath() / key);
  }
  void TearDown() override {
    // Workers end before the list they serve is reset; the queue is then run once so that nothing
    // posted waits for the next test.
    CustomBackground::StopWorkers();
    CustomBackground::Reset();
    CLIENT_NS::MainThreadDispatcher::update();
    CommandFixture::TearDown();
  }
  static std::vector<std::string> paths() {
    std::vector<std::string> out;
    for (const auto& [path, bg] : CustomBackground::customBgs) out.push_back(path);
    return out;
  }
};

TEST_F(CustomBackgrounds, LoadingKeepsGoodLinesAndClampsWhatIsOutOfRange) {
  // Empty pieces between bars are skipped and the repeated /a.png is kept once, which leaves three
  // paths. Loading takes the paths as they are, without making any background.
  Utils::SaveData(CustomBackground::kPathsKey, "|/a.png||/b.gif|/a.png|/c.mp4|");
  // A later line wins, so /a.png ends with ScaleAndCrop, which is 2. A mode may also be given as a
  // number, as for /c.mp4. The line without a bar, the empty line and the name in the wrong case
  // are dropped.
  Utils::SaveData(CustomBackground::kOverrideModesKey,
                  "/a.png|ScaleToFit\nno bar here\n/b.gif|scaletofit\n\n/c.mp4|1\n/a.png|ScaleAndCrop");
  Utils::SaveData(CustomBackground::kChangeKey, true);
  Utils::SaveData(CustomBackground::kIndexKey, int64_t{5});
  Utils::SaveData(CustomBackground::kSpeedKey, 250.0);
  // 2 to the power of 40 does not fit an int, so it must be clamped before it is narrowed.
  Utils::SaveData(CustomBackground::kIntervalKey, int64_t{1} << 40);
  Utils::SaveData(CustomBackground::kDefaultModeKey, int64_t{2});
  CustomBackground::LoadData();
  EXPECT_EQ(paths(), (std::vector<std::string>{"/a.png", "/b.gif", "/c.mp4"}));
  EXPECT_EQ(CustomBackground::overrideScaleMode, (std::map<std::string, int>{{"/a.png", 2}, {"/c.mp4", 1}}));
  EXPECT_EQ(CustomBackground::bgIndex, 0);  // 5 with three paths
  EXPECT_FLOAT_EQ(CustomBackground::speed, 100);
  EXPECT_EQ(CustomBackground::intervalChangeBg, CustomBackground::kMaxIntervalMs);
  EXPECT_EQ(CustomBackground::DefaultScaleMode(), 2);
  EXPECT_TRUE(CustomBackground::isChangeBg);
  EXPECT_FALSE(CustomBackground::isAllBgsLoaded);

  struct Case {
    double speed;
    int64_t interval;
    float speedLoaded;
    int intervalLoaded;
  };
  // Both lower bounds: a speed of -1 becomes 0 and intervals of 0 and 5 ms become 10000, while
  // 45000 is in range and passes unchanged.
  for (const Case c : {Case{-1, 0, 0, 10'000}, Case{0.5, 5, 0.5f, 10'000}, Case{1, 45'000, 1, 45'000}}) {
    SCOPED_TRACE(c.interval);
    CustomBackground::Reset();
    Utils::SaveData(CustomBackground::kSpeedKey, c.speed);
    Utils::SaveData(CustomBackground::kIntervalKey, c.interval);
    CustomBackground::LoadData();
    EXPECT_FLOAT_EQ(CustomBackground::speed, c.speedLoaded);
    EXPECT_EQ(CustomBackground::intervalChangeBg, c.intervalLoaded);
  }
}

TEST_F(CustomBackgrounds, WithNoSettingsFilesSwitchingIsOff) {
  CustomBackground::LoadData();
  // Reset leaves switching on, but LoadData reads a missing setting as off, so it is the load that
  // turns it off here.
  EXPECT_FALSE(CustomBackground::isChangeBg);
  EXPECT_TRUE(CustomBackground::customBgs.empty());
  EXPECT_EQ(CustomBackground::intervalChangeBg, CustomBackground::kDefaultIntervalMs);
}

TEST_F(CustomBackgrounds, IntervalsInSecondsAreKeptInRange) {
  struct Case {
    int64_t seconds;
    int ms;
  };
  // The last two values sit on either side of the upper limit: 2147483 seconds is 2147483000 ms
  // and still fits an int, while 2147484 seconds would be 2147484000 and is held at 2147483647.
  for (const Case c : {Case{0, 10'000}, Case{5, 10'000}, Case{10, 10'000}, Case{60, 60'000},
                       Case{int64_t{1} << 40, 2'147'483'647}, Case{-(int64_t{1} << 40), 10'000},
                       Case{2'147'483, 2'147'483'000}, Case{2'147'484, 2'147'483'647}}) {
    SCOPED_TRACE(c.seconds);
    CustomBackground::SetIntervalSeconds(c.seconds);
    EXPECT_EQ(CustomBackground::intervalChangeBg, c.ms);
  }
}

TEST_F(CustomBackgrounds, TheLoadingPassMakesEachKindDropsMissingFilesAndSaves) {
  const std::string shouted = (std::filesystem::path(Utils::dataPath()) / "SHOUT.GIF").string();
  std::filesystem::copy_file(mediaFile(kGif), shouted, std::filesystem::copy_options::overwrite_existing);
  CustomBackground::SetDefaultScaleMode(1);
  CustomBackground::overrideScaleMode[mediaFile(kStillPng)] = 2;
  // Ten paths go in and seven are taken. The repeated picture is refused, and so are the names
  // with a bar or a line break, the characters that separate entries in the stored settings.
  // Missing files still count here, as it is the pass in Update that drops them.
  const int added = CustomBackground::AddPaths({mediaFile(kStillPng), mediaFile(kGif), mediaFile(kMp4),
                                                mediaFile("missing.mp4"), mediaFile("missing.png"), shouted,
                                                mediaFile(kBrokenPng), mediaFile(kStillPng), "/x|y.png",
                                                "/line\nbreak.png"});
  EXPECT_EQ(added, 7);
  EXPECT_NE(lastInfo().find("/line"), std::string::npos);
  CustomBackground::Update();
  EXPECT_EQ(paths(), (std::vector<std::string>{mediaFile(kStillPng), mediaFile(kGif), mediaFile(kMp4), shouted,
                                               mediaFile(kBrokenPng)}));
  const auto& bgs = CustomBackground::customBgs;
  EXPECT_TRUE(std::dynamic_pointer_cast<StaticImage>(bgs[0].second));
  EXPECT_EQ(bgs[0].second->ScaleMode(), 2);
  EXPECT_TRUE(std::dynamic_pointer_cast<GifImage>(bgs[1].second));
  EXPECT_EQ(bgs[1].second->ScaleMode(), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<BackgroundVideo>(bgs[2].second));
  EXPECT_TRUE(std::dynamic_pointer_cast<GifImage>(bgs[3].second));  // an ending in capitals too
  EXPECT_FALSE(bgs[4].second);                                         // does not decode: listed, nothing made
  EXPECT_TRUE(CustomBackground::isAllBgsLoaded);
  // The broken picture stays in the stored list because its file exists; the two missing ones must
  // be gone from the settings as well as from memory.
  std::string stored = Utils::LoadDataString(CustomBackground::kPathsKey);
  EXPECT_EQ(stored.find("missing"), std::string::npos);
  EXPECT_NE(stored.find(kBrokenPng), std::string::npos);

  // Saved and read back, the same list and modes.
  CustomBackground::StopWorkers();
  // Copied before Reset, which clears the static map, so that the loaded modes have something to
  // be compared with.
  const auto modes = CustomBackground::overrideScaleMode;
  CustomBackground::Reset();
  CustomBackground::LoadData();
  EXPECT_EQ(paths().size(), 5u);
  EXPECT_EQ(CustomBackground::overrideScaleMode, modes);
  EXPECT_EQ(CustomBackground::DefaultScaleMode(), 1);
  EXPECT_TRUE(CustomBackground::isChangeBg);
}

// A still picture decodes off the main thread: a pass while it decodes
// leaves it be, and one that turned out not to decode leaves its row empty
// with an info line naming it, as one refused when it was made.
TEST_F(CustomBackgrounds, AStillPictureThatFailsToDecodeLeavesItsRowEmpty) {
  const auto bad = (std::filesystem::path(Utils::dataPath()) / "undecodable.png").string();
  // The header can be read, so the image is accepted when it is made, and the failure shows up
  // only in the later decoding.
  testsupport::writeFile(bad, testsupport::hugeHeader(testsupport::PictureFormat::Png, 2000, 2000));
  CustomBackground::AddPaths({bad, mediaFile(kStillPng)});
  CustomBackground::Update();
  const auto& bgs = CustomBackground::customBgs;
  // Holding the pointer lets the check after the second pass tell the same object from one made
  // anew.
  const auto pending = std::dynamic_pointer_cast<StaticImage>(bgs[0].second);
  ASSERT_TRUE(pending);
  EXPECT_TRUE(pending->IsDecoding());
  CustomBackground::AddPaths({mediaFile(kGif)});  // another pass, while it decodes
  CustomBackground::Update();
  EXPECT_EQ(bgs[0].second, pending);

  // Decoding has to end first; the failure is then picked up by the next Update, which empties the
  // row but keeps its path listed.
  ASSERT_TRUE(CLIENT_NS::Image::finishDecoding());
  CustomBackground::Update();
  EXPECT_FALSE(bgs[0].second);
  EXPECT_NE(lastInfo().find(bad), std::string::npos) << lastInfo();
  ASSERT_TRUE(bgs[1].second);
  EXPECT_TRUE(bgs[1].second->IsLoaded());
  EXPECT_EQ(paths().size(), 3u);
}

// A stand-in player that records its preparations and plays.
class CountingPlayer : public platform::VideoPlayer {
 public:
  void prepare() override { ++prepares; }
  void play() override { playing = true; }
  void stop() override { playing = false; }
  bool isPlaying() const override { return playing; }
  int prepares = 0;
  bool playing = false;
};

TEST_F(CustomBackgrounds, TheSwitchTimerPreparesTheNextVideoAheadAndWrapsTheIndex) {
  auto player = std::make_shared<CountingPlayer>();
  auto other = std::make_shared<CountingPlayer>();
  // Two players are handed over and the test does not depend on which one the video gets, so it
  // adds up the preparations of both.
  BackgroundVideo::SetPlayers({player, other});
  CustomBackground::AddPaths({mediaFile(kStillPng), mediaFile(kMp4)});
  testsupport::FakeClock clock;
  CustomBackground::Update();
  CustomBackground::isEnabled = true;
  CustomBackground::isChangeBg = true;
  auto video = std::dynamic_pointer_cast<BackgroundVideo>(CustomBackground::customBgs[1].second);
  ASSERT_TRUE(video);
  struct Step {
    int64_t at;  // since the last switch
    int index;   // after the paint
    bool preparing;
  };
  const int64_t start = platform::Time::utcMillis();
  // With the interval of 30000 ms, preparing starts once more than 28000 ms have gone by and the
  // switch comes after more than 30000. Both limits are strict, so 28000 and 30000 themselves
  // still change nothing.
  for (const Step s : {Step{28'000, 0, false}, Step{28'001, 0, true}, Step{30'000, 0, true}, Step{30'001, 1, true}}) {
    SCOPED_TRACE(s.at);
    clock.setUtc(start + s.at);
    CustomBackground::Paint(nullptr);
    EXPECT_EQ(CustomBackground::bgIndex, s.index);
    EXPECT_EQ(video->isPreparing, s.preparing);
  }
  // The video was painted towards three times after its preparation was due, yet it must be
  // prepared once.
  EXPECT_EQ(player->prepares + other->prepares, 1);
  // The paint that switched moved the index alone; the video starts with the paint after it.
  CustomBackground::Paint(nullptr);  // the video's turn: played
  EXPECT_TRUE(video->isPlaying());
  clock.advance(30'001);
  // The index is left at 2 with two rows, and the wrap to 0 is made by the next paint, so code
  // reading it between paints must allow for one past the end.
  CustomBackground::Paint(nullptr);  // switched away: stopped, the index one past the end
  EXPECT_FALSE(video->isPlaying());
  EXPECT_EQ(CustomBackground::bgIndex, 2);
  // Switching off stops the timer but not the wrap: the index still goes from 2 to 0, then stays
  // there however much time passes.
  CustomBackground::isChangeBg = false;
  clock.advance(1'000'000);
  CustomBackground::Paint(nullptr);
  EXPECT_EQ(CustomBackground::bgIndex, 0);  // wrapped, and stays
  clock.advance(1'000'000);
  CustomBackground::Paint(nullptr);
  EXPECT_EQ(CustomBackground::bgIndex, 0);

  CustomBackground::bgIndex = 1;
  CustomBackground::Paint(nullptr);
  EXPECT_TRUE(video->isPlaying());
  // Turning the backgrounds off has to stop a playing video itself, as no further paint is made
  // here to do it.
  CustomBackground::SetState(false);
  EXPECT_FALSE(video->isPlaying());
}

TEST_F(CustomBackgrounds, ABackgroundThatDidNotLoadDrawsNothingAndTheRotationGoesOn) {
  CustomBackground::AddPaths({mediaFile(kBrokenPng), mediaFile(kStillPng)});
  testsupport::FakeClock clock;
  CustomBackground::Update();
  ASSERT_FALSE(CustomBackground::customBgs[0].second) << "the broken picture makes nothing";
  CustomBackground::isEnabled = true;
  CustomBackground::isChangeBg = true;
  CustomBackground::bgIndex = 0;
  // Painting a row without a background must get through without using the empty pointer.
  CustomBackground::Paint(nullptr);
  // One millisecond past the interval, because the switch needs more than the interval to have
  // gone by.
  clock.advance(CustomBackground::intervalChangeBg + 1);
  CustomBackground::Paint(nullptr);
  EXPECT_EQ(CustomBackground::bgIndex, 1) << "stuck on the broken row";
}

TEST_F(CustomBackgrounds, TheDefaultModeWrapsAndReachesBackgroundsWithoutTheirOwn) {
  CustomBackground::AddPaths({mediaFile(kStillPng), mediaFile(kStillJpg)});
  // Set before Update, so the second picture has its own mode when it is made and later changes of
  // the default pass it by.
  CustomBackground::overrideScaleMode[mediaFile(kStillJpg)] = 1;
  CustomBackground::Update();
  CustomBackground::SetDefaultScaleMode(2);
  EXPECT_EQ(CustomBackground::customBgs[0].second->ScaleMode(), 2);
  EXPECT_EQ(CustomBackground::customBgs[1].second->ScaleMode(), 1);
  // Modes run from 0 to 2, so 3 wraps to 0 instead of being refused, and the wrapped value is what
  // reaches the first picture.
  CustomBackground::SetDefaultScaleMode(3);
  EXPECT_EQ(CustomBackground::DefaultScaleMode(), 0);
  EXPECT_EQ(CustomBackground::customBgs[0].second->ScaleMode(), 0);
}

}  // namespace
