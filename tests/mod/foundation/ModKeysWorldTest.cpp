// The mod's quick keys against the scripted game world, logged in: each key
// is typed on the game screen, reaches its operation through the hotkey
// table, and what reaches the server is read from the wire.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/world/Skill.h"
#include "client/world/TileMap.h"
#include "client/world/Waypoint.h"
#include "mod/foundation/Utils.h"
#include "platform/Input.h"
#include "tests/client/world/InWorldFixture.h"

namespace {

using namespace CLIENT_NS;
using K = platform::KeyCode;
using P = testsupport::PayloadWriter;
using testsupport::Bytes;

// The village's grass row, and the own character's id.
constexpr int kGround = 264;
constexpr int32_t kMe = 1;
// A healing skill the sample class does not have: template 7, skill id 4.
constexpr int kHealingSkillId = 4;

class ModKeysInWorld : public road::InWorldFixture {
 protected:
  // The quick-exit slots outlive maps, the own character a login (and both
  // a test run in the same process).
  void SetUp() override {
    InWorldFixture::SetUp();
    Char::clearMyChar();
    Utils::waypointLeft.reset();
    Utils::waypointMiddle.reset();
    Utils::waypointRight.reset();
  }
  // In the village, standing still, everything the entry raised answered.
  void enterAndStand(testsupport::World w = testsupport::World::sample(),
                     testsupport::GameData data = testsupport::World::sampleData()) {
    enterWorld(std::move(w), std::move(data));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run([] { return me().statusMe == Char::A_STAND && me().cy == kGround; }, 300));
    ASSERT_TRUE(testsupport::flush(world->client()));
  }
  static Bytes move(int x, int y) { return P().i8(0).i16(x).i16(y).bytes(); }
  static bool infoShows(const std::string& text) {
    for (const auto& i : GameScr::info1->info->infoWaitToShow) {
      if (i && i->s == text) return true;
    }
    return GameScr::info1->info->info && GameScr::info1->info->info->s == text;
  }
  // The village with a second exit at its right edge, to the hill.
  static testsupport::World villageWithRightExit(bool offline) {
    auto w = testsupport::World::sample();
    w.maps[0].exits.push_back({720, 200, 760, 280, false, offline, "Đồi hoa cúc"});
    w.routes.push_back({0, 1, 39, 1});
    return w;
  }
  void rightExitKey(bool offline) {
    enterAndStand(villageWithRightExit(offline));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(TileMap::vGo.size(), 2);
    // The map's entry filed its exits.
    ASSERT_NE(Utils::waypointRight, nullptr);
    EXPECT_EQ(Utils::getTextPopup(Utils::waypointRight->popup), "Đồi hoa cúc");
    EXPECT_NE(Utils::waypointLeft, nullptr);
    EXPECT_EQ(Utils::waypointMiddle, nullptr);
    const size_t seen = world->client().frames().size();
    typeKey(K::L);
    const auto sent = sentSince(seen);
    // The key's teleport and its one request: the screen's own exit check
    // does not ask again while the character stands in the exit.
    ASSERT_GE(sent.size(), 4u);
    const auto changes = std::ranges::count_if(
        sent, [](const auto& f) { return f.command == Cmd::MAP_OFFLINE || f.command == Cmd::CHANGE_MAP; });
    EXPECT_EQ(changes, 1);
    // Onto the exit's centre (740, 240) and one pixel lower, in the air.
    EXPECT_EQ(sent[0].command, Cmd::PLAYER_MOVE);
    EXPECT_EQ(sent[0].payload, P().i8(1).i16(740).i16(240).bytes());
    EXPECT_EQ(sent[1].payload, P().i8(1).i16(740).i16(241).bytes());
    EXPECT_EQ(sent[2].payload, P().i8(1).i16(740).i16(240).bytes());
    EXPECT_EQ(sent[3].command, offline ? Cmd::MAP_OFFLINE : Cmd::CHANGE_MAP);
    EXPECT_TRUE(sent[3].payload.empty());
    EXPECT_TRUE(run([this] { return world->changeMapRequests() >= 1; }));
    EXPECT_EQ(world->moves().at(world->moves().size() - 1), std::make_pair(740, 240));
  }
};

TEST_F(ModKeysInWorld, LeftKeyWithoutAnExitStandsAtX60OnTheGround) {
  auto w = testsupport::World::sample();
  w.maps[0].exits.clear();
  enterAndStand(w);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(Utils::waypointLeft, nullptr) << "the village has no exit";
  const size_t seen = world->client().frames().size();
  typeKey(K::J);
  const auto sent = sentSince(seen);
  ASSERT_EQ(sent.size(), 3u);
  for (const auto& f : sent) EXPECT_EQ(f.command, Cmd::PLAYER_MOVE);
  // On the grass: standing (0), x, and y as it changed each time.
  EXPECT_EQ(sent[0].payload, P().i8(0).i16(60).bytes()) << "y unchanged since the last report";
  EXPECT_EQ(sent[1].payload, move(60, kGround + 1));
  EXPECT_EQ(sent[2].payload, move(60, kGround));
  EXPECT_EQ(me().cx, 60);
  EXPECT_EQ(me().cy, kGround);
}

TEST_F(ModKeysInWorld, RightKeyTakesTheFiledExit) { rightExitKey(false); }

TEST_F(ModKeysInWorld, RightKeyTakesAnOfflineExitByTheOfflineRequest) { rightExitKey(true); }

TEST_F(ModKeysInWorld, HealingKeySelectsCastsOnMeAndSelectsBack) {
  auto data = testsupport::World::sampleData();
  ++data.skill.version;  // not the skill set a record may hold already
  data.skill.classes[0].templates.push_back(
      {7, "Trị thương", 7, 0, 2, 723, "", "Hồi HP", {{kHealingSkillId, 1, 0, 10, 1000, 40, 40, 1, 0, 0, ""}}});
  auto w = testsupport::World::sample();
  w.me.skills = {0, kHealingSkillId};
  enterAndStand(w, data);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(me().vSkill.size(), 2);
  ASSERT_TRUE(me().myskill && me().myskill->tmpl());
  const int attack = me().myskill->tmpl()->id;
  const size_t seen = world->client().frames().size();
  typeKey(K::B);
  const auto sent = sentSince(seen);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].command, Cmd::SELECT_SKILL);
  EXPECT_EQ(sent[0].payload, P().i16(7).bytes());
  EXPECT_EQ(sent[1].command, Cmd::PLAYER_ATTACK_PLAYER);
  EXPECT_EQ(sent[1].payload, P().i32(kMe).bytes());
  EXPECT_EQ(sent[2].command, Cmd::SELECT_SKILL);
  EXPECT_EQ(sent[2].payload, P().i16(attack).bytes());
}

TEST_F(ModKeysInWorld, CapsuleKeyWithAnEmptyBagSaysSoAndSendsNothing) {
  auto w = testsupport::World::sample();
  w.me.bag = {{}, {}, {}};
  enterAndStand(w);
  ASSERT_FALSE(HasFatalFailure());
  const size_t seen = world->client().frames().size();
  typeKey(K::C);
  // Only the pictures the frames meanwhile painted were asked for.
  for (const auto& f : sentSince(seen)) EXPECT_EQ(f.command, Cmd::REQUEST_ICON);
  EXPECT_TRUE(infoShows("No capsule found"));

}

// A quick tap (the key let go before the next tick, as a fast typist or a
// scripted keyboard does) still reaches the hotkey; the character is
// forgotten after that tick.
TEST_F(ModKeysInWorld, AKeyLetGoBeforeTheTickStillCounts) {
  auto w = testsupport::World::sample();
  w.me.bag = {{}, {}, {}};
  enterAndStand(w);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(run([] { return !InfoDlg::isShow; }, 300));
  engine->injectKey(K::C, true);
  engine->injectText("c");
  engine->injectKey(K::C, false);
  EXPECT_TRUE(run([] { return infoShows("No capsule found"); }, 40)) << "the tap was lost";
  EXPECT_TRUE(run([] { return GameCanvas::keyAsciiPress == 0; }, 20)) << "the tapped character stays";
}

}  // namespace
