/*
 * Draws the still, GIF and video backgrounds with the engine's renderer and reads the pixels back.
 * Loading goes on after construction, so the tests pump the main thread's queue or the video
 * players until a background is ready or has failed. GIF timing and the restart of stuck videos
 * run on a fake clock, and a recording player stands in where the choice of player matters. Video
 * players are shared between backgrounds, so tests that need certain ones install them first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/ui/Image.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/look/BackgroundFileMissing.h"
#include "mod/look/BackgroundVideo.h"
#include "mod/look/GifImage.h"
#include "mod/look/StaticImage.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"
#include "platform/Texture.h"
#include "platform/VideoPlayer.h"
#include "tests/mod/support/CommandFixture.h"
#include "tests/support/Colour.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/Pictures.h"

namespace {

using namespace media_fixtures;
using CLIENT_NS::BackgroundVideo;
using CLIENT_NS::ExtensionMethods;
using CLIENT_NS::GifImage;
using CLIENT_NS::IBackground;
using CLIENT_NS::MainThreadDispatcher;
using CLIENT_NS::StaticImage;
using testsupport::mediaFile;

// Alpha is the top byte, then red, green and blue, in the form readPixel returns.
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kBlack = 0xFF000000u;

// Starts a frame on an opaque black screen, the colour that painted() takes as untouched.
class Backgrounds : public modtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // engine would be used although its setup had failed.
    if (HasFatalFailure()) return;
    renderer = &engine->renderer();
    renderer->beginFrame();
    renderer->clear({0, 0, 0, 255});
  }
  void TearDown() override {
    // The decoder and the players go first and the queue runs after them, so that actions already
    // posted are worked off before the base fixture tears down.
    GifImage::StopDecoding();
    BackgroundVideo::ReleasePlayers();
    MainThreadDispatcher::update();
    CommandFixture::TearDown();
  }
  uint32_t px(int x, int y) { return renderer->readPixel(x, y); }
  // Counts the pixels that are not opaque black; black parts of a picture do not show up here.
  int painted() {
    int n = 0;
    for (uint32_t p : renderer->readPixels({0, 0, platform::Screen::width(), platform::Screen::height()}))
      n += p != kBlack;
    return n;
  }
  // Runs the main thread's queue until the GIF's worker has ended.
  void decode(const std::shared_ptr<GifImage>& gif) {
    // The worker waits for textures that are made on the main thread, so waiting without running
    // the queue would never end.
    ASSERT_TRUE(testsupport::pumpUntil([] { MainThreadDispatcher::update(); }, [&] { return !gif->IsDecoding(); }));
  }
  platform::Renderer* renderer = nullptr;
};

// A 4 x 1 picture (red, green, green, blue) and the 2 x 1 still on a 40 x 40
// square: stretched over it, cropped to the green middle, or fitted as a band.
TEST_F(Backgrounds, TheThreeScaleModesOnASquare) {
  struct Case {
    int mode;
    std::vector<uint32_t> picture;
    std::vector<std::tuple<int, int, uint32_t>> pixels;
  };
  const std::vector<uint32_t> rggb = {kRed, kGreen, kGreen, kBlue};
  const std::vector<uint32_t> rb = {kRed, kBlue};
  // On 40 x 40, stretching makes each of the four pixels 10 wide: red 0-9, green 10-29, blue
  // 30-39. Cropping scales the picture to 160 x 40 and shows the middle 40, all green. Fitting
  // gives 40 x 10, rows 15-24. The two-pixel picture fits as 40 x 20, rows 10-29, with its colours
  // meeting at x 20. Samples at x 40 and 41 lie outside the square and must stay black.
  const std::vector<Case> cases = {
      {ExtensionMethods::SCALE_STRETCH_TO_FILL, rggb, {{0, 0, kRed}, {9, 39, kRed}, {10, 20, kGreen}, {39, 39, kBlue}}},
      {ExtensionMethods::SCALE_AND_CROP, rggb, {{0, 0, kGreen}, {39, 39, kGreen}, {20, 20, kGreen}, {40, 20, kBlack}}},
      {ExtensionMethods::SCALE_TO_FIT, rggb, {{0, 14, kBlack}, {0, 15, kRed}, {39, 24, kBlue}, {20, 25, kBlack}}},
      {ExtensionMethods::SCALE_TO_FIT, rb, {{0, 9, kBlack}, {0, 10, kRed}, {19, 29, kRed}, {20, 10, kBlue}, {39, 30, kBlack}}},
      {ExtensionMethods::SCALE_AND_CROP, rb, {{0, 0, kRed}, {19, 39, kRed}, {20, 0, kBlue}, {41, 0, kBlack}}},
      {7, rb, {{0, 0, kRed}, {39, 39, kBlue}}},  // an unknown mode stretches
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", width " << c.picture.size());
    renderer->clear({0, 0, 0, 255});
    auto texture = platform::Texture::fromPixels(static_cast<int>(c.picture.size()), 1, c.picture);
    IBackground::DrawScaled(*texture, 0, 0, 40, 40, c.mode);
    for (auto [x, y, colour] : c.pixels) EXPECT_EQ(px(x, y), colour) << x << "," << y;
  }
}

// Decoded off the main thread: nothing is drawn until the texture has come.
TEST_F(Backgrounds, StillImagesDecodeOrSayWhyNot) {
  StaticImage png(mediaFile(kStillPng));
  EXPECT_FALSE(png.IsLoaded());
  EXPECT_TRUE(png.IsDecoding());
  // Painting before the texture has come is allowed and leaves the screen alone.
  png.Paint(nullptr, 0, 0);
  EXPECT_EQ(painted(), 0);
  StaticImage jpg(mediaFile(kStillJpg));
  // Completes the decoding of both pictures started above.
  ASSERT_TRUE(CLIENT_NS::Image::finishDecoding());
  EXPECT_TRUE(png.IsLoaded());
  EXPECT_FALSE(png.IsDecoding());
  ASSERT_EQ(png.Textures().size(), 1u);
  png.Paint(nullptr, 0, 0);
  EXPECT_FALSE(png.texture()->smooth());
  const int w = platform::Screen::width();
  EXPECT_EQ(px(w / 2 - 1, 10), kStillLeft);  // nearest pixels: a hard edge in the middle
  EXPECT_EQ(px(w / 2, 10), kStillRight);

  ASSERT_TRUE(jpg.texture());
  EXPECT_EQ(jpg.texture()->width(), kJpegWidth);
  // JPEG is lossy, so the colour is compared with a tolerance.
  EXPECT_TRUE(testsupport::near(jpg.texture()->pixel(8, 4), kJpegColour, 8));

  EXPECT_THROW(StaticImage(mediaFile("missing.png")), BackgroundFileMissing);
  EXPECT_THROW(StaticImage(mediaFile("no folder/missing.png")), BackgroundFileMissing);
  for (const char* broken : {kBrokenPng, kBrokenJpg}) {
    SCOPED_TRACE(broken);
    // Caught by hand because the message is checked too: a file that exists but cannot be read
    // must raise an error other than the missing one, and name the file.
    try {
      StaticImage bad(mediaFile(broken));
      ADD_FAILURE() << "decoded";
    } catch (const BackgroundFileMissing&) {
      ADD_FAILURE() << "taken as missing";
    } catch (const GameError& e) {
      EXPECT_NE(std::string(e.what()).find(broken), std::string::npos);
    }
  }

  // A header that reads over data that does not: found out by the decoder.
  const auto bad = std::filesystem::path(testing::TempDir()) / "undecodable.png";
  testsupport::writeFile(bad, testsupport::hugeHeader(testsupport::PictureFormat::Png, 2000, 2000));
  // The constructor accepts the header, so nothing is thrown here; the failure shows only through
  // HasFailed once decoding has finished.
  StaticImage undecodable(bad.string());
  ASSERT_TRUE(CLIENT_NS::Image::finishDecoding());
  EXPECT_TRUE(undecodable.HasFailed());
  EXPECT_FALSE(undecodable.IsLoaded());
  renderer->clear({0, 0, 0, 255});
  undecodable.Paint(nullptr, 0, 0);
  EXPECT_EQ(painted(), 0);
}

TEST_F(Backgrounds, AGifDecodesOneFramePerMainThreadActionAndPaintsBlackUntilThen) {
  auto gif = GifImage::Create(mediaFile(kGif));
  gif->Paint(nullptr, 0, 0);
  EXPECT_FALSE(gif->IsLoaded());
  EXPECT_EQ(px(5, 5), kBlack);
  // The worker waits for each frame's texture: one update makes at most one.
  size_t last = 0;
  ASSERT_TRUE(testsupport::pumpUntil(
      [&] {
        MainThreadDispatcher::update();
        // last is the count after the previous update, so two frames arriving in one update would
        // fail here.
        EXPECT_LE(gif->frames.size(), last + 1);
        last = gif->frames.size();
      },
      [&] { return !gif->IsDecoding(); }));
  EXPECT_TRUE(gif->IsLoaded());
  ASSERT_EQ(gif->frames.size(), 3u);
  EXPECT_EQ(gif->delays, (std::vector<float>{100, 200, 300}));
  EXPECT_EQ(gif->frames[2]->pixel(3, 3), kBlue);
  // A fully transparent pixel, not black.
  EXPECT_EQ(gif->frames[2]->pixel(0, 0), 0u);  // restored to the background
}

// Frame advances on an injected clock: 100 ms frames at several speeds.
TEST_F(Backgrounds, AGifAdvancesByItsDelayOverTheSpeedOneFrameAtATime) {
  auto gif = GifImage::Create(mediaFile(kGif));
  decode(gif);
  ASSERT_TRUE(gif->IsLoaded());
  struct Case {
    float speed;
    float delay;
    int64_t stays;  // the longest wait that does not advance
  };
  testsupport::FakeClock clock;
  // A frame stays for delay / speed milliseconds and changes only once more than that has passed:
  // 100 / 2 keeps it through 50 and advances at 51, 100 / 0.1 keeps it through 1000. With a delay
  // of 0 it still needs one millisecond.
  for (const Case c : {Case{1, 100, 100}, Case{2, 100, 50}, Case{0.1f, 100, 1000}, Case{1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.speed << " " << c.delay);
    gif->speed = c.speed;
    // Replaces the delays read from the file (100, 200, 300), so that all three frames follow the
    // case.
    gif->delays.assign(3, c.delay);
    gif->paintFrameIndex = 0;
    // Starts the wait at the clock's present time; otherwise time left over from the previous case
    // would count.
    gif->lastTimePaintAFrame = platform::Time::utcMillis();
    clock.advance(c.stays);
    gif->Paint(nullptr, 0, 0);
    EXPECT_EQ(gif->paintFrameIndex, 0);
    clock.advance(1);
    gif->Paint(nullptr, 0, 0);
    EXPECT_EQ(gif->paintFrameIndex, 1);
    gif->Paint(nullptr, 0, 0);  // the next frame counts from the advance
    EXPECT_EQ(gif->paintFrameIndex, 1);
  }
  // Speed 0 has no delay / speed to wait for; even 1000 seconds must not move the frame.
  gif->speed = 0;  // holds the frame
  clock.advance(1'000'000);
  gif->Paint(nullptr, 0, 0);
  EXPECT_EQ(gif->paintFrameIndex, 1);
  gif->paintFrameIndex = 3;  // past the end: back to the first
  gif->Paint(nullptr, 0, 0);
  EXPECT_EQ(gif->paintFrameIndex, 0);
}

TEST_F(Backgrounds, ABadGifEndsItsWorkerNamesTheFileAndDrawsNothing) {
  // Unlike a still, a GIF that is missing does not throw from Create: it fails like the damaged
  // ones, through HasFailed and a message naming the file.
  for (const char* name : {kTruncatedGif, kEmptyGif, kHugeGif, "missing.gif"}) {
    SCOPED_TRACE(name);
    renderer->clear({0, 0, 0, 255});
    auto gif = GifImage::Create(mediaFile(name));
    decode(gif);
    EXPECT_TRUE(gif->HasFailed());
    EXPECT_FALSE(gif->IsLoaded());
    // Grey rather than black, because a GIF that is still loading paints black; only on another
    // colour can that be told from drawing nothing.
    renderer->clear({9, 9, 9, 255});
    gif->Paint(nullptr, 0, 0);
    EXPECT_EQ(px(1, 1), 0xFF090909u);
    EXPECT_NE(lastInfo().find(name), std::string::npos) << lastInfo();
  }
}

// A stand-in player: what the background asks of it is recorded.
class FakePlayer : public platform::VideoPlayer {
 public:
  // Only records the call. The player stays unprepared until a test calls finishPreparing, which
  // leaves time to look at the state in between.
  void prepare() override { calls.push_back("prepare"); }
  void play() override {
    playing = true;
    calls.push_back("play");
  }
  void stop() override {
    playing = false;
    calls.push_back("stop");
  }
  // std::to_string writes six decimals, so 1.5 is recorded as "seek 1.500000"; the expected text
  // is built the same way.
  void seek(double s) override { calls.push_back("seek " + std::to_string(s)); }
  bool isPlaying() const override { return playing; }
  bool isPrepared() const override { return prepared; }
  double position() const override { return at; }
  void finishPreparing() {
    // Set before the event is raised, so that a listener asking isPrepared already gets true.
    prepared = true;
    raisePrepared();
  }
  bool playing = false;
  bool prepared = false;
  double at = 0;
  std::vector<std::string> calls;
};

TEST_F(Backgrounds, AVideoPreparesOnTheNextPlayerNotPlayingOrTakesTheOneItHad) {
  auto a = std::make_shared<FakePlayer>(), b = std::make_shared<FakePlayer>(), c = std::make_shared<FakePlayer>();
  BackgroundVideo::SetPlayers({a, b, c});
  BackgroundVideo video(mediaFile(kMp4));
  // Player 0 is idle too, yet 2 is expected: the search begins behind the current index, not at
  // the front of the list.
  b->playing = true;
  video.Prepare();
  EXPECT_EQ(video.videoPlayerIndex, 2);  // 1 plays, so 2
  EXPECT_TRUE(video.isPreparing);
  EXPECT_EQ(c->path(), mediaFile(kMp4));
  c->finishPreparing();
  EXPECT_FALSE(video.isPreparing);
  EXPECT_TRUE(video.IsLoaded());
  // b has been playing since the start, so now no player is free.
  a->playing = c->playing = true;
  video.Prepare();  // all play: after trying them all, the one it had
  EXPECT_EQ(video.videoPlayerIndex, 2);
  EXPECT_THROW(video.Textures(), GameError);

  // One player and two videos: the second takes the first one's player.
  auto only = std::make_shared<FakePlayer>();
  BackgroundVideo::SetPlayers({only});
  BackgroundVideo first(mediaFile(kMp4)), second(mediaFile(kSoundOnlyMp4));
  first.Prepare();
  only->finishPreparing();
  only->playing = true;
  // The only player is busy but is taken all the same, and its path changes to the second file.
  // The first video notices by that and no longer counts as loaded.
  second.Prepare();
  EXPECT_EQ(second.videoPlayerIndex, 0);
  EXPECT_EQ(only->path(), mediaFile(kSoundOnlyMp4));
  EXPECT_FALSE(first.IsLoaded());  // its player holds the other video now

  EXPECT_THROW(BackgroundVideo(mediaFile("missing.mp4")), BackgroundFileMissing);
  EXPECT_THROW(BackgroundVideo(mediaFile("no folder/three.mp4")), BackgroundFileMissing);
}

TEST_F(Backgrounds, AStuckVideoIsRestartedWhereItStoodAtTheNextFiveSecondCheck) {
  auto player = std::make_shared<FakePlayer>();
  BackgroundVideo::SetPlayers({player});
  BackgroundVideo video(mediaFile(kMp4));
  testsupport::FakeClock clock;
  player->at = 1.5;
  video.Paint(nullptr, 0, 0);  // the first check: it moved from 0
  struct Step {
    int64_t wait;
    double position;
    bool restarted;
  };
  // A check is due once more than 5000 ms have passed since the last. 5001 at an unchanged 1.5
  // restarts; 3000 + 1999 = 4999 is too early; the next check finds 2.5, so the video has moved.
  // After that 5000 is not yet enough, and 1 more makes 5001 with the position still 2.5:
  // restarted.
  for (const Step s : {Step{5001, 1.5, true}, Step{3000, 1.5, false}, Step{1999, 1.5, false},
                       Step{5001, 2.5, false}, Step{5000, 2.5, false}, Step{1, 2.5, true}}) {
    SCOPED_TRACE(testing::Message() << s.wait << " " << s.position);
    // Emptied so that a step sees only the calls of its own paint.
    player->calls.clear();
    clock.advance(s.wait);
    player->at = s.position;
    video.Paint(nullptr, 0, 0);
    // The order counts: the seek comes last, after play, and takes the video back to where it
    // stood.
    const std::vector<std::string> restart = {"stop", "play", "seek " + std::to_string(s.position)};
    EXPECT_EQ(player->calls, s.restarted ? restart : std::vector<std::string>{});
  }
}

TEST_F(Backgrounds, ARealVideoBackgroundChangesItsPictureWhilePlayingAndABadOneDrawsNothing) {
  auto video = std::make_shared<BackgroundVideo>(mediaFile(kMp4));
  video->Prepare();
  video->Play();
  std::vector<uint32_t> seen;
  ASSERT_TRUE(testsupport::pumpUntil(
      [&] {
        // Playback gets on only through this call, so it runs before each paint.
        BackgroundVideo::UpdatePlayers();
        video->Paint(nullptr, 0, 0);
        const uint32_t p = px(10, 10);
        // Notes a colour only when it differs clearly from the last one noted. Video compression
        // shifts colours a little, and without the tolerance one picture would be noted several
        // times.
        if (p != kBlack && (seen.empty() || !testsupport::near(seen.back(), p, 40))) seen.push_back(p);
      },
      [&] { return seen.size() >= 3; }));
  EXPECT_TRUE(testsupport::near(seen[0], kRed, 40));
  EXPECT_TRUE(testsupport::near(seen[1], kGreen, 40));
  EXPECT_TRUE(testsupport::near(seen[2], kBlue, 40));
  EXPECT_TRUE(video->isPlaying());  // the background players loop
  video->Stop();

  for (const char* name : {kTruncatedMp4, kSoundOnlyMp4}) {
    SCOPED_TRACE(name);
    // The file exists, so the constructor does not throw. The failure comes later, while the
    // players are updated; a file with sound but no picture counts as failed as well.
    BackgroundVideo bad(mediaFile(name));
    bad.Prepare();
    bad.Play();
    ASSERT_TRUE(testsupport::pumpUntil([] { BackgroundVideo::UpdatePlayers(); }, [&] { return bad.HasFailed(); }));
    renderer->clear({9, 9, 9, 255});
    bad.Paint(nullptr, 0, 0);
    EXPECT_EQ(px(10, 10), 0xFF090909u);
    EXPECT_FALSE(bad.IsLoaded());
    EXPECT_NE(lastInfo().find(name), std::string::npos) << lastInfo();
  }
}

}  // namespace
