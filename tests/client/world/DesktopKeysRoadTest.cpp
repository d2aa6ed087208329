// A desktop keyboard on the game screen against the scripted world, pressed
// through the engine as a keyboard reports it (a key's press with the text
// it typed): Space attacks the monster in reach, Shift+3 types '#' and picks
// up the item nearby without using the skill of key 3, and the keypad's '*'
// eats a bean. What reaches the server is read from the wire.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "client/net/Cmd.h"
#include "client/ui/InfoDlg.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"
#include "client/world/Skill.h"
#include "platform/Input.h"
#include "tests/client/world/InWorldFixture.h"

namespace {

using namespace CLIENT_NS;
using K = platform::KeyCode;
using P = testsupport::PayloadWriter;
using testsupport::Bytes;

constexpr int kGround = 264;  // the village's grass row
constexpr int kBeanTemplate = 2;  // the sample bag's beans
constexpr int kItemOnTheGround = 7;

class DesktopKeysRoad : public road::InWorldFixture {
 protected:
  // In the village, standing, once the map's name box has gone (the screen
  // takes no keys while it shows).
  void enterAndStand(testsupport::World w, testsupport::GameData data = testsupport::World::sampleData()) {
    enterWorld(std::move(w), std::move(data));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run([] { return me().statusMe == Char::A_STAND && me().cy == kGround && !InfoDlg::isShow; }, 300));
    ASSERT_TRUE(testsupport::flush(world->client()));
  }
  // A key pressed as a keyboard reports it, with the character it typed
  // (none for nullptr), held until done() or a bounded number of frames,
  // then let go; whether done() came.
  bool keyUntil(K key, const char* typed, const std::function<bool()>& done) {
    engine->injectKey(key, true);
    if (typed) engine->injectText(typed);
    const bool ok = run(done, 100);
    hold(key, false);
    return ok;
  }
  static testsupport::World beside(const scripted::MobSpec& mob) {
    auto w = testsupport::World::sample();
    w.maps[0].mobs = {mob};
    return w;
  }
};

TEST_F(DesktopKeysRoad, SpaceAttacksTheMonsterInReach) {
  scripted::MobSpec mob;
  mob.x = testsupport::World::sample().maps[0].x + 30;
  mob.y = kGround;
  enterAndStand(beside(mob));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(GameScr::vMob.size(), 1);
  ASSERT_TRUE(run([] { return me().mobFocus != nullptr; }, 100)) << "the monster in reach is not focused";

  const size_t attacks = sent(Cmd::PLAYER_ATTACK_NPC).size();
  EXPECT_TRUE(keyUntil(K::Space, " ", [&] { return sent(Cmd::PLAYER_ATTACK_NPC).size() > attacks; })) << "no attack";
  ASSERT_GT(sent(Cmd::PLAYER_ATTACK_NPC).size(), attacks);
  EXPECT_EQ(sent(Cmd::PLAYER_ATTACK_NPC)[attacks].payload, (Bytes{0})) << "the monster's id";
}

// '#' is Shift+3 on this keyboard: the pick-up key, not the third skill key;
// the keypad's '*' is the bean key.
TEST_F(DesktopKeysRoad, ShiftThreePicksUpAndTheKeypadStarEatsABean) {
  auto data = testsupport::World::sampleData();
  ++data.skill.version;  // not the skill set a record may hold already
  data.skill.classes[0].templates.push_back(
      {3, "Bay", 1, 0, 1, 723, "", "Bay lên", {{4, 1, 0, 1, 500, 40, 40, 1, 0, 0, ""}}});
  auto w = testsupport::World::sample();
  w.me.skills = {0, 2, 4};  // templates 0, 1 and 3 on keys 1, 2 and 3
  // The character lands up to 79 px right of the map's entry point; 40 px
  // right of it the item is within the 48 px pick-up reach wherever it lands.
  w.maps[0].items = {{kItemOnTheGround, kBeanTemplate, w.maps[0].x + 40, kGround}};
  enterAndStand(w, data);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(GameScr::vItemMap.size(), 1);
  ASSERT_EQ(GameScr::keySkill.at(2)->templateId(), 3);
  const size_t selects = sent(Cmd::SELECT_SKILL).size();

  engine->injectKey(K::LeftShift, true);
  frame();
  EXPECT_TRUE(keyUntil(K::Alpha3, "#", [&] { return !sent(Cmd::ITEMMAP_MYPICK).empty(); })) << "nothing picked up";
  hold(K::LeftShift, false);
  ASSERT_FALSE(sent(Cmd::ITEMMAP_MYPICK).empty());
  EXPECT_EQ(sent(Cmd::ITEMMAP_MYPICK)[0].payload, P().i16(kItemOnTheGround).bytes());

  EXPECT_TRUE(keyUntil(K::KeypadMultiply, "*", [&] { return !sent(Cmd::USE_ITEM).empty(); })) << "no bean eaten";
  ASSERT_FALSE(sent(Cmd::USE_ITEM).empty());
  EXPECT_EQ(sent(Cmd::USE_ITEM)[0].payload, (Bytes{0, 1, 0xFF, 0, kBeanTemplate}));

  ASSERT_TRUE(testsupport::flush(world->client()));
  EXPECT_EQ(sent(Cmd::SELECT_SKILL).size(), selects) << "Shift+3 used the skill of key 3";
  EXPECT_EQ(me().myskill->templateId(), 0);
}

}  // namespace
