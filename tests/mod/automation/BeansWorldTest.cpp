// The beans, the clan's bean requests, the home tree and attack sending end
// to end: logged in to the scripted world at the own home, the world sends
// the points, the tree and a clan member's request, and reads what the
// client answers while the engine plays frames.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"
#include "client/world/Skill.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoPean.h"
#include "mod/automation/AutoSendAttack.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/WorkerThreads.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/mod/support/WorkerHarness.h"

namespace {

using namespace CLIENT_NS;
using testsupport::Bytes;

constexpr int kBeanTemplate = 2;  // the sample bag's beans

class BeansWorld : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    AutoPean::Reset();
  }
  void TearDown() override {
    stopped = true;
    AutoPean::Reset();
    AutoSendAttack::gI().toggle(false);
    // The worker's thread ends here, not while the process exits.
    EXPECT_TRUE(WorkerThreads::awaitAll(std::chrono::seconds(5)));
    harness.reset();
    InWorldFixture::TearDown();
  }
  // Workers started from now on in step with the frames: each sleep lasts
  // two frames (tick), and while attack sending is on a tick waits until its
  // worker, woken by the frames before, sleeps again.
  void workersInStep() {
    harness.emplace();
    harness->onSleep = [this](size_t) {
      const int seen = played;
      sleepingSince = seen;
      modtest::eventually([&] { return played >= seen + 2 || stopped; });
    };
  }
  void tick() {
    modtest::eventually([&] {
      return !AutoSendAttack::gI().IsActing() || stopped || (sleepingSince >= 0 && played < sleepingSince + 2);
    });
    frame();
    ++played;
  }
  void enterHome(testsupport::World w = testsupport::World::beansSample()) {
    enterWorld(std::move(w));
    ASSERT_EQ(TileMap::mapID, 21);
  }
  // Frames with the world answering; false when cond did not come.
  bool play(const std::function<bool()>& cond, int frames = 400) { return run(cond, frames); }
  // Plays frames, counting every one, so that at least n are played.
  void playFrames(int n) {
    int frames = 0;
    run([&] { return ++frames >= n; }, n + 1);
  }

  std::atomic<int> played{0};
  std::atomic<int> sleepingSince{-2};
  std::atomic<bool> stopped{false};
  std::optional<modtest::WorkerHarness> harness;
};

TEST_F(BeansWorld, OwnHpBelowTheThresholdEatsABeanAndSoDoesLowKi) {
  enterHome();
  ASSERT_EQ(GameScr::hpPotion, 5);
  world->beans().ownHp(25);  // of 100
  ASSERT_TRUE(play([] { return me().cHP == 25; }));
  playFrames(60);
  EXPECT_TRUE(sent(Cmd::USE_ITEM).empty()) << "eating is off";

  ASSERT_TRUE(ChatCommandHandler::handleChatText("ad"));
  ASSERT_TRUE(play([&] { return !world->beans().beansUsed().empty(); }));
  EXPECT_EQ(sent(Cmd::USE_ITEM)[0].payload, (Bytes{0, 1, 0xFF, 0, kBeanTemplate}));
  EXPECT_EQ(world->beans().beansUsed(), std::vector<int>{kBeanTemplate});

  // Full HP again, KI at 15 %; the game's own ten-second bean gap set aside.
  world->beans().ownHp(100);
  world->beans().ownMp(15);
  ASSERT_TRUE(play([] { return me().cHP == 100 && me().cMP == 15; }));
  GameScr::gI().lastUsePotion = 0;
  ASSERT_TRUE(play([&] { return world->beans().beansUsed().size() == 2; }));
}

TEST_F(BeansWorld, ATreeWithRipeBeansIsHarvestedAndAGrowingOneIsNot) {
  enterHome();
  AutoPean::setAutoHarvest(true);
  scripted::TreeSpec tree;
  tree.growing = true;
  world->beans().tree(tree);
  ASSERT_TRUE(play([] { return GameScr::gI().magicTree != nullptr; }));
  playFrames(130);  // two slow beats
  EXPECT_TRUE(world->beans().menusOpened().empty()) << "the tree is growing";

  tree.growing = false;
  world->beans().tree(tree);
  ASSERT_TRUE(play([&] { return !world->beans().menuChoices().empty(); }));
  EXPECT_EQ(world->beans().menusOpened(), std::vector<int>{4});
  EXPECT_EQ(world->beans().menuChoices(), (std::vector<std::pair<int, int>>{{4, 0}}));
  EXPECT_EQ(sent(Cmd::OPEN_UI_MENU)[0].payload, (Bytes{0, 4}));
  EXPECT_EQ(sent(Cmd::OPEN_UI_CONFIRM)[0].payload, (Bytes{0, 4, 0}));
}

TEST_F(BeansWorld, TheClanIsAskedOnceAndAnotherMembersRequestGetsBeansUntilFull) {
  enterHome();
  AutoPean::setAutoRequest(true);
  AutoPean::setAutoDonate(true);
  ASSERT_TRUE(play([&] { return world->beans().clanRequests() == 1; }));
  EXPECT_EQ(sent(Cmd::CLAN_MESSAGE).back().payload, (Bytes{1}));

  world->beans().beanRequest({77, 9, "Bạn", 3, 5});
  ASSERT_TRUE(play([&] { return world->beans().donations().size() == 2; }));
  EXPECT_EQ(world->beans().donations(), (std::vector<int>{77, 77}));
  EXPECT_EQ(sent(Cmd::CLAN_DONATE).front().payload, (Bytes{0, 0, 0, 77}));
  playFrames(130);
  EXPECT_EQ(world->beans().donations().size(), 2u) << "the request is full";
  EXPECT_EQ(world->beans().clanRequests(), 1) << "not again within five minutes";
}

TEST_F(BeansWorld, AkAttacksTheFocusedMonsterAtTheSkillsCoolDownUntilSwitchedOff) {
  auto w = testsupport::World::beansSample();
  scripted::MobSpec mob;
  mob.x = w.maps.back().x + 40;  // beside the arrival, in reach
  mob.y = w.maps.back().y;
  w.maps.back().mobs = {mob};
  useTestClock();
  enterHome(w);
  workersInStep();
  ASSERT_EQ(GameScr::vMob.size(), 1);
  ASSERT_TRUE(me().myskill) << "the first skill is selected";
  const int coolDown = me().myskill->coolDown;
  ASSERT_EQ(coolDown, 500);
  me().mobFocus = GameScr::vMob.elementAt(0);
  const int x = me().cx;
  const size_t moves = world->moves().size();

  ASSERT_TRUE(ChatCommandHandler::handleChatText("ak"));
  // Each attack is seen after the frame that sent it, once it has reached
  // the world: it went out between the frame's start and end.
  std::vector<std::pair<int64_t, int64_t>> times;
  ASSERT_TRUE(world->run(
      [&] {
        const size_t n = sent(Cmd::PLAYER_ATTACK_NPC).size();
        const int64_t start = mSystem::currentTimeMillis();
        tick();
        settled();
        if (sent(Cmd::PLAYER_ATTACK_NPC).size() > n) times.emplace_back(start, mSystem::currentTimeMillis());
      },
      [&] { return times.size() >= 4; }, 3000)) << times.size() << " attacks";
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i].second - times[i - 1].first, coolDown) << i;
    EXPECT_LT(times[i].first - times[i - 1].second, coolDown + 400) << i << ": about every 600 ms";
  }
  EXPECT_EQ(sent(Cmd::PLAYER_ATTACK_NPC).back().payload, (Bytes{0}));
  EXPECT_EQ(me().cx, x) << "the character stays";
  EXPECT_EQ(world->moves().size(), moves);

  ASSERT_TRUE(ChatCommandHandler::handleChatText("ak"));
  tick();
  const size_t after = sent(Cmd::PLAYER_ATTACK_NPC).size();
  const int64_t end = mSystem::currentTimeMillis() + 1200;
  world->run([&] { tick(); }, [&] { return mSystem::currentTimeMillis() > end; }, 3000);
  EXPECT_EQ(sent(Cmd::PLAYER_ATTACK_NPC).size(), after) << "none after the switch-off";
}

}  // namespace
