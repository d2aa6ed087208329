// Sound of both client instances: only the active tab sounds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "tests/app/BothInstances.h"
#include "tests/app/probes/InstanceProbe.h"
#include "tests/support/FakeClock.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/Wav.h"

namespace {
namespace fs = std::filesystem;

// Starts both clients in a headless engine with audio and checks that sound follows the active
// tab. The test steps frames on a fake clock, switches tabs with F1 and asks the probes what is
// playing. The active tab, the instance registry, the resource roots and the clients' sound
// outlive a single fixture, so SetUp and TearDown reset them around the test.
class SoundTabs : public testing::Test {
 protected:
  void SetUp() override {
    Management::Reset();
    Game1::probe::resetSound();
    Game2::probe::resetSound();
    engine = testsupport::makeHeadlessEngine(640, 360, true);
    // The skip leaves SetUp here, but TearDown still runs; root is then an empty path, so nothing
    // is removed.
    if (!engine->audioAvailable()) GTEST_SKIP() << "no audio device";
    root = fs::temp_directory_path() / ("sound-tabs-" + std::to_string(::getpid()));
    testsupport::writeSoundBank(root, 3000);
    platform::Resources::addRoot(root);
    registerBothInstances(*engine);
    engine->loadSceneAdditive("ZAZU");
    platform::Time::setFixedDeltaTime(0.02f);
  }
  void TearDown() override {
    Game1::probe::resetSound();
    Game2::probe::resetSound();
    engine.reset();
    InstanceRegistry::clear();
    platform::Resources::resetRoots();
    // With an error code, a failed clean-up does not throw.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // 20 ms matches the 0.02 s step, so frames(10) is 200 ms by either measure.
      clock.advance(20);
      engine->stepFrame(0.02f);
    }
  }

  testsupport::FakeClock clock;
  std::unique_ptr<platform::Engine> engine;
  fs::path root;
};

TEST_F(SoundTabs, OnlyTheActiveTabSoundsAndLeavingATabStopsItsMusic) {
  frames(10);
  ASSERT_TRUE(Game1::probe::hasSoundBank()) << "the set-up builds the bank";
  EXPECT_TRUE(Game1::probe::listenerEnabled());
  Game1::probe::raiseSounds();
  EXPECT_TRUE(Game1::probe::musicPlaying());
  EXPECT_EQ(Game1::probe::soundsPlaying(), 3);

  testsupport::pressF1(*engine, [&] { frames(1); });
  EXPECT_EQ(Management::tab, TabType::Tab2);
  EXPECT_FALSE(Game1::probe::musicPlaying()) << "leaving the tab stops its music";
  EXPECT_EQ(Game1::probe::soundsPlaying(), 0);
  // Tab 2 first starts at the switch and needs some frames to build its bank.
  frames(20);
  ASSERT_TRUE(Game2::probe::hasSoundBank());
  EXPECT_TRUE(Game2::probe::listenerEnabled());
  EXPECT_FALSE(Game1::probe::listenerEnabled());

  // The hidden client keeps raising sounds; none starts.
  for (int i = 0; i < 5; ++i) {
    // The two frames after each raise give a delayed sound time to start, so the zero below covers
    // those too.
    Game1::probe::raiseSounds();
    frames(2);
  }
  EXPECT_EQ(Game1::probe::soundsPlaying(), 0);
  Game2::probe::raiseSounds();
  EXPECT_TRUE(Game2::probe::musicPlaying());

  testsupport::pressF1(*engine, [&] { frames(1); });
  EXPECT_EQ(Management::tab, TabType::Tab1);
  EXPECT_FALSE(Game2::probe::musicPlaying());
  EXPECT_EQ(Game2::probe::soundsPlaying(), 0);
  EXPECT_TRUE(Game1::probe::listenerEnabled());
  EXPECT_FALSE(Game2::probe::listenerEnabled());
  Game2::probe::raiseSounds();
  EXPECT_EQ(Game2::probe::soundsPlaying(), 0);
  Game1::probe::raiseSounds();
  EXPECT_EQ(Game1::probe::soundsPlaying(), 3);
}

}  // namespace
