// Auto-fight against the scripted game world: typed on, the client moves
// beside the nearer monster and attacks it, no faster than once per wait;
// with the world answering the fight, it kills it, picks up its own drop
// and turns to the next.
// The engine is driven once per frame here, as the game screen's update
// does once the mod's per-update hook runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/Mob.h"
#include "mod/automation/PickMobController.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "tests/client/world/InWorldFixture.h"

namespace {

using namespace CLIENT_NS;
using VP = VexaPickMob;
using PMC = PickMobController;

class PickMobWorld : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    VP::ResetAll();
    PMC::Reset();
  }
  void TearDown() override {
    VP::ResetAll();
    PMC::Reset();
    InWorldFixture::TearDown();
  }
  // One frame with one engine step first.
  void fightFrame() {
    if (onGameScreen()) VP::Update();
    frame();
  }
};

TEST_F(PickMobWorld, TypedOnItMovesBesideTheNearerMonsterAndAttacksIt) {
  auto w = testsupport::World::sample();
  scripted::MobSpec far, near;
  far.templateId = near.templateId = 0;
  far.x = 700;
  near.x = 260;
  far.y = near.y = 264;
  w.maps[0].mobs = {far, near};
  enterWorld(w);
  ASSERT_EQ(GameScr::vMob.size(), 2);

  ASSERT_TRUE(ChatCommandHandler::handleChatText("ts"));
  ASSERT_TRUE(ChatCommandHandler::handleChatText("anhat"));
  EXPECT_TRUE(VP::IsTanSat && VP::IsAutoPickItems);

  const size_t before = sent(Cmd::PLAYER_ATTACK_NPC).size();
  // Each attack is seen after the frame that sent it, once it has reached
  // the world: it went out between the frame's start and end, both kept.
  std::vector<std::pair<int64_t, int64_t>> attackTimes;
  ASSERT_TRUE(world->run(
      [&] {
        const size_t n = sent(Cmd::PLAYER_ATTACK_NPC).size();
        const int64_t start = mSystem::currentTimeMillis();
        fightFrame();
        settled();
        if (sent(Cmd::PLAYER_ATTACK_NPC).size() > n) attackTimes.emplace_back(start, mSystem::currentTimeMillis());
      },
      [&] { return sent(Cmd::PLAYER_ATTACK_NPC).size() >= before + 2; }, 3000));

  // Teleported beside the nearer monster's home point, on the side it came
  // from (the left), and stayed within reach of it.
  EXPECT_EQ(me().mobFocus, GameScr::vMob.elementAt(1));
  const auto& moves = world->moves();
  EXPECT_TRUE(std::any_of(moves.begin(), moves.end(), [&](const auto& m) { return m.first == near.x - PMC::SIDE_OFFSET; }));
  EXPECT_LT(me().cx, near.x);
  EXPECT_LT(near.x - me().cx, PMC::TAP_REACH);
  const auto attack = sent(Cmd::PLAYER_ATTACK_NPC).back();
  EXPECT_EQ(attack.payload, (testsupport::Bytes{1}));  // monster index 1
  ASSERT_GE(attackTimes.size(), 2u);
  // The widest the two sends can lie apart must reach the attack delay.
  EXPECT_GE(attackTimes[1].second - attackTimes[0].first, PMC::TIME_DELAY_TANSAT);
}

TEST_F(PickMobWorld, KillsPicksTheOwnDropAndTurnsToTheSecondMonster) {
  auto w = testsupport::World::sample();
  w.fight = scripted::FightSpec{60, 0, "Bạn nhặt được vật phẩm"};
  scripted::MobSpec far, near;
  far.templateId = near.templateId = 0;
  far.x = 700;
  near.x = 260;
  far.y = near.y = 264;
  far.hp = far.maxHp = near.hp = near.maxHp = 100;
  w.maps[0].mobs = {far, near};
  enterWorld(w);
  ASSERT_EQ(GameScr::vMob.size(), 2);
  const auto first = GameScr::vMob.elementAt(1), second = GameScr::vMob.elementAt(0);
  const int emptyBefore = static_cast<int>(std::count(me().arrItemBag.begin(), me().arrItemBag.end(), nullptr));

  ASSERT_TRUE(ChatCommandHandler::handleChatText("ts"));
  ASSERT_TRUE(ChatCommandHandler::handleChatText("anhat"));
  // Two hits kill the nearer monster; its drop is the own character's.
  ASSERT_TRUE(world->run([&] { fightFrame(); }, [&] { return GameScr::vItemMap.size() > 0; }, 3000));
  EXPECT_FALSE(first->isAlive());
  EXPECT_EQ(GameScr::vItemMap.elementAt(0)->playerId, me().charID);
  // It asks for the drop and the item lands in the bag.
  ASSERT_TRUE(world->run([&] { fightFrame(); }, [&] { return sent(Cmd::ITEMMAP_MYPICK).size() > 0; }, 3000));
  ASSERT_TRUE(world->run(
      [&] { fightFrame(); },
      [&] { return std::count(me().arrItemBag.begin(), me().arrItemBag.end(), nullptr) < emptyBefore; }, 3000));
  // Then it turns to the second monster.
  ASSERT_TRUE(world->run([&] { fightFrame(); }, [&] { return me().mobFocus == second; }, 3000));
  const size_t attacks = sent(Cmd::PLAYER_ATTACK_NPC).size();
  ASSERT_TRUE(world->run([&] { fightFrame(); },
                         [&] { return sent(Cmd::PLAYER_ATTACK_NPC).size() > attacks; }, 3000));
  EXPECT_EQ(sent(Cmd::PLAYER_ATTACK_NPC).back().payload, (testsupport::Bytes{0}));
  EXPECT_GT(me().cx, far.x - PMC::TAP_REACH);
}

}  // namespace
