/*
 * Drives the tab switching in Management with two fake instances placed in the InstanceRegistry,
 * so no real client runs. Management keeps its state in statics that outlive a test, which is why
 * the fixture resets it before and after each one. A toggle depends on the frame number and on the
 * time since the last switch, and the tests move both by hand. The last test adds a headless
 * engine to count how often a scene is filled.
 */
#include "app/Management.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/InstanceRegistry.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "tests/support/FakeClock.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Counts the calls it receives instead of acting on them, and answers from fields that a test sets
// directly.
class FakeInstance final : public ClientInstance {
 public:
  explicit FakeInstance(TabType t) : tab_(t) {}
  TabType tab() const override { return tab_; }
  std::recursive_mutex& worldLock() override { return lock_; }
  void populateScene(platform::Scene&) override { ++populated; }
  void stopAllBg() override { ++musicStops; }
  platform::AudioListener* audioListener() override { return listener.get(); }
  bool isConnected() override { return connected; }

  bool connected = false;
  int populated = 0;
  int musicStops = 0;
  // Null until a test makes one, which stands for an instance without a listener.
  std::unique_ptr<platform::AudioListener> listener;

 private:
  TabType tab_;
  std::recursive_mutex lock_;
};

class ManagementTest : public testing::Test {
 protected:
  void SetUp() override {
    Management::Reset();
    InstanceRegistry::set(TabType::Tab1, &one);
    InstanceRegistry::set(TabType::Tab2, &two);
  }
  // The registry holds plain pointers to the two fakes, so it is cleared here, before the
  // fixture's members are destroyed.
  void TearDown() override {
    InstanceRegistry::clear();
    Management::Reset();
  }
  // Starts a new frame without moving the fake clock, so the frame rule and the time rule can be
  // tested apart.
  static void nextFrame() { platform::Time::beginFrame(0.016f); }

  testsupport::FakeClock clock;
  FakeInstance one{TabType::Tab1};
  FakeInstance two{TabType::Tab2};
};

TEST_F(ManagementTest, BadOrUnchangedIndexChangesNothing) {
  one.listener = std::make_unique<platform::AudioListener>();
  two.listener = std::make_unique<platform::AudioListener>();
  two.listener->setEnabled(false);
  // -1 and 2 lie outside the two tabs and 0 is already shown. A refused call must leave the stamps
  // alone too, or it would delay the next real toggle.
  for (int index : {-1, 2, 0}) {
    Management::ChangeTab(index);
    EXPECT_EQ(Management::tab, TabType::Tab1) << index;
    EXPECT_EQ(Management::lastToggleFrame, -1) << index;
    EXPECT_EQ(Management::lastToggleTime, 0) << index;
  }
  EXPECT_EQ(one.musicStops, 0);
  EXPECT_TRUE(one.listener->enabled());
  EXPECT_FALSE(two.listener->enabled());
}

TEST_F(ManagementTest, SwitchStopsTheLeavingMusicStampsAndMovesTheListener) {
  one.listener = std::make_unique<platform::AudioListener>();
  two.listener = std::make_unique<platform::AudioListener>();
  nextFrame();
  Management::ChangeTab(1);
  EXPECT_EQ(Management::tab, TabType::Tab2);
  EXPECT_EQ(one.musicStops, 1);
  EXPECT_EQ(two.musicStops, 0);
  EXPECT_EQ(Management::lastToggleFrame, platform::Time::frameCount());
  EXPECT_EQ(Management::lastToggleTime, clock.utcMillis());
  EXPECT_FALSE(one.listener->enabled());
  EXPECT_TRUE(two.listener->enabled());
}

TEST_F(ManagementTest, ToggleDebounce) {
  struct Step {
    int64_t afterMs;
    bool newFrame;
    TabType expected;
  };
  // From Tab1: accepted, same frame ignored, 249 ms ignored, 250 ms accepted.
  const Step steps[] = {{0, true, TabType::Tab2},
                        {0, false, TabType::Tab2},
                        {249, true, TabType::Tab2},
                        {1, true, TabType::Tab1},
                        {250, true, TabType::Tab2}};
  // The fourth step passes only because an ignored toggle leaves the stamp alone: 249 + 1 makes
  // 250 ms since the accepted switch. Had the third step restarted the wait, just 1 ms would have
  // gone by.
  for (const Step& s : steps) {
    clock.advance(s.afterMs);
    if (s.newFrame) nextFrame();
    Management::ToggleTab();
    EXPECT_EQ(Management::tab, s.expected) << "after " << s.afterMs << " ms";
  }
}

TEST_F(ManagementTest, ToggleSoonAfterAButtonSwitchIsIgnored) {
  nextFrame();
  Management::ChangeTab(1);  // a switch button
  clock.advance(100);
  nextFrame();
  Management::ToggleTab();
  EXPECT_EQ(Management::tab, TabType::Tab2);
  // 100 + 150 reaches 250 ms counted from the button's switch, so ChangeTab starts the same wait
  // as a toggle.
  clock.advance(150);
  nextFrame();
  Management::ToggleTab();
  EXPECT_EQ(Management::tab, TabType::Tab1);
}

TEST_F(ManagementTest, AWallClockStepBackDoesNotBlockSwitching) {
  nextFrame();
  Management::ToggleTab();
  // The stamp now lies in the future. After the 300 ms below, a plain difference of wall times
  // would be -3,599,700, under the 250 needed, and would block toggles for about an hour.
  clock.setUtc(clock.utcMillis() - 3'600'000);  // clock set back an hour
  clock.advance(300);
  nextFrame();
  Management::ToggleTab();
  EXPECT_EQ(Management::tab, TabType::Tab1);
}

TEST_F(ManagementTest, ListenerChoice) {
  // No listener at all: nothing happens.
  Management::UpdateActiveAudioListener();

  // Listeners exist, none made by the active instance: the first stays on.
  auto foreign1 = std::make_unique<platform::AudioListener>();
  auto foreign2 = std::make_unique<platform::AudioListener>();
  // This one belongs to the hidden tab, and the shown tab has none, so the choice falls back to
  // the first listener made.
  two.listener = std::make_unique<platform::AudioListener>();
  Management::UpdateActiveAudioListener();
  EXPECT_TRUE(foreign1->enabled());
  EXPECT_FALSE(foreign2->enabled());
  EXPECT_FALSE(two.listener->enabled());

  // Set directly rather than through ChangeTab, so that only the call below can move the listener.
  Management::tab = TabType::Tab2;
  Management::UpdateActiveAudioListener();
  EXPECT_FALSE(foreign1->enabled());
  EXPECT_TRUE(two.listener->enabled());
  int enabled = 0;
  for (auto* l : platform::AudioListener::all()) enabled += l->enabled() ? 1 : 0;
  EXPECT_EQ(enabled, 1);
}

TEST_F(ManagementTest, ConnectedAsksTheInstanceOfThatTab) {
  two.connected = true;
  EXPECT_FALSE(Management::isConnected(TabType::Tab1));
  EXPECT_TRUE(Management::isConnected(TabType::Tab2));
  // kTabCount is one past the last tab, so the lookup has to cope with an index out of range.
  EXPECT_FALSE(Management::isConnected(static_cast<TabType>(kTabCount))) << "no such tab";
  InstanceRegistry::clear();
  EXPECT_FALSE(Management::isConnected(TabType::Tab2)) << "no instance registered";
}

TEST_F(ManagementTest, TheSecondSceneIsLoadedOnce) {
  auto engine = testsupport::makeHeadlessEngine();
  InstanceRegistry::registerScenes(*engine);
  engine->loadSceneAdditive("ZAZU");
  EXPECT_EQ(one.populated, 1);
  // Each turn brings 300 ms and a new frame, so all four toggles are accepted: Tab2, Tab1, Tab2,
  // Tab1. Tab2 is entered twice, yet its scene may be filled only once.
  for (int i = 0; i < 4; ++i) {
    clock.advance(300);
    engine->stepFrame(0.016f);
    Management::ToggleTab();
  }
  EXPECT_EQ(two.populated, 1);
  EXPECT_TRUE(Management::IsSceneLoaded("ZAZU1"));
  // Scene names are compared with case.
  EXPECT_FALSE(Management::IsSceneLoaded("zazu1"));
  EXPECT_EQ(engine->sceneCount(), 2);
}

}  // namespace
