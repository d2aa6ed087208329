/*
 * Plays generated clips on a headless engine and reads the sounding voices back to check which
 * clip started, how loud, and whether anything started at all. Sound keeps one bank of 34 slots in
 * which music comes first and effect e sits in slot 3 + e; SoundMn's methods choose effect and
 * volume, and looped music has a source of its own. The bank has to be built with loadSound()
 * before anything can sound. Work from another thread is posted, shown by a nonzero Sound::status,
 * and carried out when the main thread calls Sound::update().
 */
#include "client/world/Sound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/world/Char.h"
#include "client/world/SoundMn.h"
#include "platform/Resources.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestServer.h"
#include "tests/support/Wav.h"

namespace {
using namespace CLIENT_NS;
namespace fs = std::filesystem;

// The bank from generated clips; effect JUMP (5) has no file.
class SoundTest : public testing::Test {
 protected:
  // The thread is marked as main before any sound work, since loads from an unmarked thread would
  // be posted and wait for an update. Without an audio device SetUp ends at the skip, before root
  // is set, and TearDown still runs.
  void SetUp() override {
    Management::Reset();
    Sound::Reset();
    SoundMn::gIz.reset();
    GameCanvas::isPlaySound = true;
    mSystem::markMainThread();
    engine = testsupport::makeHeadlessEngine(64, 64, true);
    if (!engine->audioAvailable()) GTEST_SKIP() << "no audio device";
    // The process id keeps test processes running side by side out of each other's clip folder.
    root = fs::temp_directory_path() / ("sound-test-" + std::to_string(::getpid()));
    testsupport::writeSoundBank(root, 2000, {SoundMn::JUMP});
    platform::Resources::addRoot(root);
  }
  void TearDown() override {
    // Sound's static clips and sources are released while the engine still lives; the engine goes
    // only with the fixture, after TearDown.
    Sound::Reset();
    platform::Resources::resetRoots();
    // With an error code, a folder that cannot be removed does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // All slots share one source, so the first slot's voices are the voices of every effect. Before
  // the bank exists the list is empty.
  static std::vector<platform::AudioSource::Voice> effects() {
    if (Sound::player.empty() || !Sound::player[0]) return {};
    return Sound::player[0]->playing();
  }
  // Gives the bare pointer, which the tests compare to tell clips apart; the index is not checked.
  static const platform::SoundClip* slot(int i) { return Sound::music[static_cast<size_t>(i)].get(); }
  // Stops the effects as well as the loop, so a voice found afterwards belongs to the call just
  // made.
  static void silence() { Sound::stopAllBg(); }

  std::unique_ptr<platform::Engine> engine;
  fs::path root;
};

TEST_F(SoundTest, TheBankIsBuiltOnceAndAMissingClipIsSilent) {
  SoundMn::gI().panelOpen();  // no bank yet: nothing
  EXPECT_TRUE(effects().empty());

  GameCanvas::isPlaySound = false;  // built whatever the sound setting
  SoundMn::gI().loadSound(0);
  ASSERT_EQ(Sound::music.size(), 34u);
  ASSERT_EQ(Sound::player.size(), 34u);
  // The first effect's slot: 3 music slots and 31 effect slots make the 34, and JUMP (5) falls on
  // slot 8, the one left empty.
  EXPECT_EQ(Sound::l1, 3);
  // Remembers the clip pointers, so that the later comparison shows whether switching the sound or
  // a second loadSound() loaded anything anew.
  std::vector<const platform::SoundClip*> clips;
  for (int i = 0; i < 34; ++i) {
    clips.push_back(slot(i));
    EXPECT_EQ(Sound::player[static_cast<size_t>(i)], Sound::player[0]) << "every slot shares one source";
    EXPECT_EQ(slot(i) == nullptr, i == 3 + SoundMn::JUMP) << "slot " << i;
  }
  ASSERT_TRUE(Sound::audioListener);
  EXPECT_TRUE(Sound::audioListener->enabled());

  // Three flips from off leave the sound on; otherwise the silence checked below would prove
  // nothing about the absent clip or the slots out of range.
  SoundMn::gI().soundToolOption();  // on
  SoundMn::gI().soundToolOption();  // off
  SoundMn::gI().soundToolOption();  // on again
  SoundMn::gI().loadSound(0);
  for (int i = 0; i < 34; ++i) EXPECT_EQ(slot(i), clips[static_cast<size_t>(i)]) << "slot " << i << " reloaded";

  Sound::playSound(SoundMn::JUMP, 0.5f);
  EXPECT_TRUE(effects().empty());
  Sound::playSound(40, 0.5f);  // past the bank
  Sound::playSound1(-1, 0.5f);
  EXPECT_TRUE(effects().empty());
}

TEST_F(SoundTest, EffectsPlayTheirSlotOnceAtTheirVolume) {
  SoundMn::gI().loadSound(0);
  SoundMn& mn = SoundMn::gI();
  struct Case {
    const char* name;
    std::function<void()> raise;
    int effect;
    float volume;
  };
  // Several methods play an effect their name does not suggest: openMenu plays BUTTON_CLOSE,
  // charJump plays MOVE. mobTami chooses by its argument, 13 giving NORMAL_TAMI and 2 KORRAN_TAMI.
  const Case cases[] = {
      {"panelOpen", [&] { mn.panelOpen(); }, SoundMn::PANEL_OPEN, 0.5f},
      {"openMenu", [&] { mn.openMenu(); }, SoundMn::BUTTON_CLOSE, 0.5f},
      {"explode_2", [&] { mn.explode_2(); }, SoundMn::EXPLODE_1, 0.5f},
      {"traidatTami", [&] { mn.traidatTami(); }, SoundMn::TRAIDAT_TAMI, 1.0f},
      {"mobTami 13", [&] { mn.mobTami(13); }, SoundMn::NORMAL_TAMI, 0.1f},
      {"mobTami 2", [&] { mn.mobTami(2); }, SoundMn::KORRAN_TAMI, 0.1f},
      {"gong", [&] { mn.gong(); }, SoundMn::GONG, 0.2f},
      {"gongName", [&] { mn.gongName(); }, SoundMn::SYLVA_CHARGE, 0.3f},
      {"charJump", [&] { mn.charJump(); }, SoundMn::MOVE, 0.2f},
      {"HP_MPup", [&] { mn.HP_MPup(); }, SoundMn::HP_UP, 0.5f},
      {"playSound", [&] { mn.playSound(10, 20, SoundMn::FIREWORK, 0.7f); }, SoundMn::FIREWORK, 0.7f},
  };
  for (const Case& c : cases) {
    silence();
    // Read anew for each case, so that only the rise by one counts and not what earlier cases
    // added.
    const int before = mn.poolCount;
    c.raise();
    const auto v = effects();
    ASSERT_EQ(v.size(), 1u) << c.name;
    EXPECT_EQ(v[0].clip, slot(3 + c.effect)) << c.name;
    EXPECT_NEAR(v[0].volume, c.volume, 1e-6) << c.name;
    EXPECT_EQ(mn.poolCount, before + 1) << c.name;
  }
  silence();
  // The kick is one of two, so either clip is accepted, but the volume is 0.1 whatever is passed.
  mn.charPunch(true, 0.9f);
  ASSERT_EQ(effects().size(), 1u);
  EXPECT_TRUE(effects()[0].clip == slot(3 + SoundMn::LOW_KICK) || effects()[0].clip == slot(3 + SoundMn::MEDIUM_KICK));
  EXPECT_NEAR(effects()[0].volume, 0.1f, 1e-6) << "the argument is not used";
}

TEST_F(SoundTest, MusicVolumeRuleAndTheLoopIsNotReplaced) {
  SoundMn::gI().loadSound(0);
  struct Case {
    float given, played;
  };
  // Music plays at the given volume less 0.3, but at no less than 0.01: 0.8 becomes 0.5, while 0.1
  // would fall to -0.2 and is raised to 0.01.
  for (const Case c : {Case{0.3f, 0.01f}, Case{0.1f, 0.01f}, Case{0.8f, 0.5f}, Case{1.0f, 0.7f}}) {
    // A playing loop is kept, so without this stop the second case would still find the first
    // one's voice.
    silence();
    Sound::playMus(SoundMn::RAIN, c.given, true);
    ASSERT_TRUE(Sound::isPlayingSoundBG()) << c.given;
    const auto v = Sound::SoundBGLoop->playing();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0].volume, c.played, 1e-6) << c.given;
    EXPECT_TRUE(v[0].loop);
    EXPECT_EQ(v[0].clip, slot(SoundMn::RAIN));
  }
  Sound::playMus(SoundMn::TAITAONANGLUONG, 0.8f, true);
  EXPECT_EQ(Sound::SoundBGLoop->playing()[0].clip, slot(SoundMn::RAIN)) << "a playing loop is kept";

  silence();
  SoundMn::gI().airShip();  // once on the slot source, 0.3 - 0.3 -> 0.01, + 0.2
  EXPECT_FALSE(Sound::isPlayingSoundBG());
  ASSERT_EQ(effects().size(), 1u);
  EXPECT_EQ(effects()[0].clip, slot(SoundMn::AIR_SHIP));
  EXPECT_NEAR(effects()[0].volume, 0.21f, 1e-6);

  silence();
  // This flag holds back looped music and effects alike: rain() stands for the one, panelOpen()
  // for the other.
  Sound::isNotPlay = true;
  SoundMn::gI().rain();
  SoundMn::gI().panelOpen();
  EXPECT_FALSE(Sound::isPlayingSoundBG());
  EXPECT_TRUE(effects().empty());
}

TEST_F(SoundTest, NewTamiEveryFifteenthCallAndRunningOnEveryEighthTick) {
  SoundMn::gI().loadSound(0);
  SoundMn& mn = SoundMn::gI();
  int sounded = 0;
  // 45 calls sound three times, at 15, 30 and 45. Silencing before each call ties a voice to
  // exactly that call.
  for (int call = 1; call <= 45; ++call) {
    silence();
    mn.newTami();
    if (!effects().empty()) {
      ++sounded;
      EXPECT_EQ(call % 15, 0) << call;
    }
  }
  EXPECT_EQ(sounded, 3);

  std::vector<int> ticks;
  for (int tick = 1; tick <= 24; ++tick) {
    silence();
    // charRun() goes by the game tick, which no loop advances here, so the test sets it by hand.
    GameCanvas::gameTick = tick;
    mn.charRun(0.4f);
    if (!effects().empty()) ticks.push_back(tick);
  }
  EXPECT_EQ(ticks, (std::vector<int>{8, 16, 24}));

  silence();
  Char::myCharz()->me = false;
  // The tick is still 24, a multiple of 8, so this call sounds too; volume 0 is played at 0.01.
  mn.charRun(0);
  ASSERT_EQ(effects().size(), 1u);
  EXPECT_NEAR(effects()[0].volume, 0.01f, 1e-6);
  GameCanvas::gameTick = 0;
}

TEST_F(SoundTest, TheInactiveTabOrSoundOffStartsNothing) {
  SoundMn::gI().loadSound(0);
  SoundMn& mn = SoundMn::gI();
  // Eight calls: rain() starts the loop and the other seven each add a voice to the shared effect
  // source, hence the 7 expected further down.
  auto raiseAll = [&] {
    mn.panelOpen();
    mn.buttonClick();
    mn.getItem();
    mn.traidatTami();
    mn.playSound(0, 0, SoundMn::FIREWORK, 1.0f);
    mn.rain();
    mn.airShip();
    Sound::playSound1(SoundMn::TAITAONANGLUONG, 1.0f);
  };
  Management::tab = TabType::Tab2;
  raiseAll();
  EXPECT_TRUE(effects().empty());
  EXPECT_FALSE(Sound::isPlayingSoundBG());

  // Each barrier is tried with the other one open: first the inactive tab with sound on, now the
  // active tab with sound off.
  Management::tab = TabType::Tab1;
  GameCanvas::isPlaySound = false;
  raiseAll();
  EXPECT_TRUE(effects().empty());
  EXPECT_FALSE(Sound::isPlayingSoundBG());

  GameCanvas::isPlaySound = true;
  raiseAll();
  EXPECT_EQ(effects().size(), 7u);
  EXPECT_TRUE(Sound::isPlayingSoundBG());
  Sound::stopAllBg();
  EXPECT_TRUE(effects().empty());
  EXPECT_FALSE(Sound::isPlayingSoundBG());

  // Everything is started again before each way of stopping, so that stopAll() and the sound
  // switch both have something to stop.
  raiseAll();
  mn.stopAll();
  EXPECT_TRUE(effects().empty());
  EXPECT_FALSE(Sound::isPlayingSoundBG());

  raiseAll();
  mn.soundToolOption();  // off: stops what sounds
  EXPECT_TRUE(Sound::stopAll);
  EXPECT_TRUE(effects().empty());
  EXPECT_FALSE(Sound::isPlayingSoundBG());
}

TEST_F(SoundTest, WorkOfAnotherThreadIsPostedAndServedByTheLogicTick) {
  SoundMn::gI().loadSound(0);
  testsupport::LogCapture log;
  const std::string path = "res/sound/" + std::to_string(SoundMn::GONG);
  const int target = 3 + SoundMn::JUMP;  // empty slot
  std::atomic<bool> done{false};
  std::thread worker([&] {
    Sound::load(path, target);
    done = true;
  });
  // The worker stays inside load() until it is served, so this thread has to keep calling update()
  // before it joins; joining first would leave the load waiting until it gives up.
  EXPECT_TRUE(testsupport::eventually(
      [&] {
        Sound::update();
        return done.load();
      },
      std::chrono::seconds(2)));
  worker.join();
  EXPECT_NE(slot(target), nullptr);
  EXPECT_TRUE(log.contains("Load Audio " + path + " done in ")) << log.all();

  // Nobody serves: the first waits out its time, a second is refused.
  std::thread first([&] { Sound::load("res/sound/1", target); });
  // Makes sure the first load holds the single place for posted work before the second thread
  // asks; otherwise the second could be accepted.
  EXPECT_TRUE(testsupport::eventually([] { return Sound::status != 0; })) << "the load is posted";
  std::thread second([&] { Sound::start(0.5f, target); });
  second.join();
  first.join();
  EXPECT_TRUE(log.contains("CANNOT START AUDIO WHEN STARTING")) << log.all();
  EXPECT_TRUE(log.contains("TOO LONG FOR LOAD AUDIO res/sound/1")) << log.all();
  // The first thread has given up waiting, but its request is still posted, so a third one is
  // refused as well.
  std::thread third([&] { Sound::load("res/sound/2", target); });
  third.join();
  EXPECT_TRUE(log.contains("CANNOT LOAD AUDIO res/sound/2 WHEN LOADING res/sound/1")) << log.all();
  Sound::update();  // the late load is still served
  EXPECT_EQ(Sound::status, 0);
}

// An effect raised off the main thread while the tab was active is not
// started once the user has switched to the other tab.
TEST_F(SoundTest, APostedStartIsDroppedWhenItsTabIsNoLongerActive) {
  SoundMn::gI().loadSound(0);
  Management::tab = TabType::Tab1;
  std::thread worker([] { SoundMn::gI().getItem(); });
  EXPECT_TRUE(testsupport::eventually([] { return Sound::status != 0; })) << "the start is posted";
  Management::tab = TabType::Tab2;
  Sound::stopAllBg();
  // The tab is checked when the start is served, not only when it is raised: it was posted under
  // Tab1 and is dropped under Tab2. The update comes before the join because the worker may be
  // waiting for it.
  Sound::update();
  worker.join();
  EXPECT_TRUE(effects().empty());
}

}  // namespace
