// Combat on the map against the scripted server: monsters' HP, attacks,
// deaths and returns, characters' skills and hits, items on the ground,
// deaths and revivals, and payloads that are short or name what is not there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/text/mResources.h"
#include "client/ui/Info.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mFont.h"
#include "client/world/Effect.h"
#include "client/world/ItemMap.h"
#include "client/world/MovePoint.h"
#include "client/world/Skill.h"
#include "client/world/SkillPaint.h"
#include "client/world/Skills.h"
#include "tests/client/net/MapFixture.h"
#include "tests/support/LogCapture.h"

namespace dispatch {
namespace {

using namespace CLIENT_NS;
using testsupport::PlayerSpec;
using P = testsupport::PayloadWriter;

// Drives the map's fight messages through the client and checks monsters, characters, dropped
// items and flying texts. SetUp loads a map with three monsters and two other characters, so the
// tests can name them by list index or by these ids. A test sends payloads with dispatch and reads
// the result through small lookups such as mob, other, item and flying. The targets, owners and
// focuses set by one message are often used by the next. A payload that breaks off is recognised
// by the log line "Controller = ", and tests also check its absence to show that a message was
// read without an error.
constexpr int kMe = 42;
// Stands at x 205, 5 px from monster 1, so it loses the focus when that monster dies.
constexpr int kOther = 7;
// Stands at x 600, well away from the three monsters, so a focus on it survives a monster's death.
constexpr int kFar = 8;

// Sets up the same scene for each test: monsters 0, 1 and 2 at x 100, 200 and 300 with 80 of 100
// HP, the own character at x 150, and two others. Expected values below are worked out from these
// numbers.
class Combat : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    GameScr::flyTextState.fill(-1);
    GameScr::sks.clear();
    // Four paintings make the skill indexes 0 to 3 playable; a test uses a higher one for a skill
    // without a painting.
    for (int i = 0; i < 4; ++i) GameScr::sks.push_back(std::make_shared<SkillPaint>());
    testsupport::MapSpec m = bareMap();
    for (int x : {100, 200, 300}) m.mobs.push_back({.templateId = 0, .hp = 80, .maxHp = 100, .x = x, .y = 264});
    dispatch(Cmd::MAP_INFO, m.mapInfo(0));
    // Set after the map message, so the place and id the tests rely on hold whatever the map load
    // did to the own character.
    me().charID = kMe;
    me().cx = 150;
    me().cy = 264;
    PlayerSpec p;
    p.id = kOther;
    p.name = "other";
    p.x = 205;
    p.y = 264;
    dispatch(Cmd::PLAYER_ADD, p.bytes());
    p.id = kFar;
    p.name = "far";
    p.x = 600;
    dispatch(Cmd::PLAYER_ADD, p.bytes());
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use mob(0) to
    // mob(2) and other() without checking them again.
    ASSERT_EQ(GameScr::vMob.size(), 3);
    ASSERT_TRUE(other());
  }
  void TearDown() override {
    GameScr::sks.clear();
    // These flags are static; left on, the auto-play of one test would reach into the next.
    GameScr::isAutoPlay = GameScr::canAutoPlay = GameScr::isChangeZone = false;
    MapFixture::TearDown();
  }
  void dispatch(int8_t command, const Bytes& payload) {
    send(command, payload);
    ASSERT_TRUE(flush());
  }
  // Takes the position in vMob, the same number the messages use to name a monster.
  static std::shared_ptr<Mob> mob(int i) { return GameScr::vMob.elementAt(i); }
  static std::shared_ptr<Char> other() { return GameScr::findCharInMap(kOther); }
  static std::shared_ptr<Char> far() { return GameScr::findCharInMap(kFar); }
  // The texts flying now, with their colours.
  static std::vector<std::pair<std::string, int>> flying() {
    std::vector<std::pair<std::string, int>> out;
    for (size_t i = 0; i < GameScr::flyTextState.size(); ++i) {
      if (GameScr::flyTextState[i] != -1) out.emplace_back(GameScr::flyTextString[i], GameScr::flyTextColor[i]);
    }
    return out;
  }
  // Looks at the line on show and at those waiting behind it, since a new message may be queued
  // after an earlier one. Without an info box the answer is false.
  static bool infoShows(const std::string& text) {
    if (!GameScr::info1 || !GameScr::info1->info) return false;
    const auto& info = *GameScr::info1->info;
    if (info.info && info.info->s == text) return true;
    for (const auto& it : info.infoWaitToShow) {
      if (it && it->s == text) return true;
    }
    return false;
  }
  // Returns null when no item has the id, so the tests also use it to check that an item is gone.
  static std::shared_ptr<ItemMap> item(int id) {
    for (const auto& it : GameScr::vItemMap) {
      if (it && it->itemMapID == id) return it;
    }
    return nullptr;
  }
};

using Fly = std::vector<std::pair<std::string, int>>;

TEST_F(Combat, AMonstersHpAfterAHitAndWhatFliesUp) {
  struct Case {
    const char* what;
    int damage;
    bool critical;
    int effect;
    Fly fly;
  };
  const std::vector<Case> cases = {
      {"a hit", 30, false, 0, {{"-30", mFont::ORANGE}}},
      {"a critical hit", 45, true, 0, {{"-45", mFont::FATAL}}},
      {"a miss", 0, false, 0, {{mResources::miss, mFont::MISS}}},
      {"a hit with an effect", 5, false, 12, {{"-5", mFont::ORANGE}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameScr::flyTextState.fill(-1);
    EffecMn::vEff.removeAllElements();
    // The HP in the message is the new value, not worked out from the damage: it is 50 in each
    // case although the damage differs. The damage and the critical flag decide the text and its
    // colour, and a damage of 0 shows as a miss.
    dispatch(Cmd::MOB_HP, P().i8(1).i32(50).i32(c.damage).boolean(c.critical).i8(c.effect).bytes());
    EXPECT_EQ(mob(1)->hp, 50);
    EXPECT_EQ(flying(), c.fly);
    EXPECT_EQ(EffecMn::vEff.size(), c.effect != 0 ? 1 : 0);
  }
  // A damage of 1 sets the HP and reads nothing more.
  testsupport::LogCapture log;
  GameScr::flyTextState.fill(-1);
  // The payload ends after the damage. Reading on for a critical flag would run out of data and
  // leave the log line that is checked for below.
  dispatch(Cmd::MOB_HP, P().i8(2).i32(77).i32(1).bytes());
  EXPECT_EQ(mob(2)->hp, 77);
  EXPECT_TRUE(flying().empty());
  EXPECT_FALSE(log.contains("Controller = ")) << log.all();

  dispatch(Cmd::MOB_MAX_HP, P().i8(2).i32(900).bytes());
  EXPECT_EQ(mob(2)->maxHp, 900);
  dispatch(Cmd::NPC_MISS, P().i8(0).i32(60).bytes());
  EXPECT_EQ(mob(0)->hp, 60);
  dispatch(Cmd::NPC_BOSS, P().i8(0).i8(3).bytes());
  EXPECT_EQ(mob(0)->levelBoss, 3);
}

TEST_F(Combat, AMonstersStateFlagsAndBody) {
  // Pairs each command with the member it switches, so one loop covers the five. Monster 0 is
  // checked too, to show that the index is respected.
  const std::vector<std::pair<int8_t, bool Mob::*>> flags = {
      {Cmd::NPC_IS_DISABLE, &Mob::isDisable}, {Cmd::NPC_IS_MOVE, &Mob::isDontMove}, {Cmd::NPC_IS_FIRE, &Mob::isFire},
      {Cmd::NPC_IS_ICE, &Mob::isIce},         {Cmd::NPC_IS_WIND, &Mob::isWind},
  };
  for (const auto& [command, flag] : flags) {
    SCOPED_TRACE(command);
    dispatch(command, P().i8(1).boolean(true).bytes());
    EXPECT_TRUE((*mob(1)).*flag);
    EXPECT_FALSE((*mob(0)).*flag);
    dispatch(command, P().i8(1).boolean(false).bytes());
    EXPECT_FALSE((*mob(1)).*flag);
  }
  // The first byte puts the other body on (1) or takes it off (0), the second is the monster. The
  // picture number follows just in the first form.
  dispatch(Cmd::CHAGE_MOD_BODY, P().i8(1).i8(2).i16(33).bytes());
  EXPECT_TRUE(mob(2)->changBody);
  EXPECT_EQ(mob(2)->smallBody, 33);
  dispatch(Cmd::CHAGE_MOD_BODY, P().i8(0).i8(2).bytes());
  EXPECT_FALSE(mob(2)->changBody);
}

TEST_F(Combat, MonstersHitTheOwnCharacterAndOthers) {
  me().cHP = 500;
  // Both start as if the character were dead and its keys locked; a hit that leaves it with HP
  // must clear them.
  me().isDie = true;
  Char::isLockKey = true;
  dispatch(Cmd::NPC_ATTACK_ME, P().i8(0).i32(420).i32(80).bytes());
  EXPECT_EQ(me().cHP, 420);
  EXPECT_FALSE(me().isDie);
  EXPECT_FALSE(Char::isLockKey);
  EXPECT_EQ(mob(0)->status, Mob::MA_ATTACK);
  EXPECT_EQ(mob(0)->cFocus.lock(), Char::myCharz());
  EXPECT_EQ(mob(0)->dame, 80) << "shown when the blow lands";

  other()->cHP = 100;
  // The values are the new HP and MP, with no damage among them: the 30 in dame is the fall from
  // 100 to 70. That is why the HP is set to 100 first.
  dispatch(Cmd::NPC_ATTACK_PLAYER, P().i8(1).i32(kOther).i32(70).i32(12).bytes());
  EXPECT_EQ(other()->cHP, 70);
  EXPECT_EQ(other()->cMP, 12);
  EXPECT_EQ(mob(1)->status, Mob::MA_ATTACK);
  EXPECT_EQ(mob(1)->cFocus.lock(), other());
  EXPECT_EQ(mob(1)->dame, 30);

  // A dead monster cannot strike: the hit shows at once.
  mob(2)->status = Mob::MA_INHELL;
  GameScr::flyTextState.fill(-1);
  dispatch(Cmd::NPC_ATTACK_ME, P().i8(2).i32(400).i32(20).bytes());
  EXPECT_EQ(me().cHP, 400);
  EXPECT_EQ(flying(), (Fly{{"-20", mFont::RED}}));
}

TEST_F(Combat, AMonsterDiesAndDropsItsItems) {
  me().charFocus = other();  // 5 px from monster 1
  // Monster 1 dies from a critical hit of 25 and leaves two items. Each drop is an item id, a
  // template id, the x and y where it comes to rest, and its owner; -1 is sent for the second one.
  dispatch(Cmd::NPC_DIE, P().i8(1).i32(25).boolean(true).i8(2).i16(500).i16(3).i16(210).i16(264).i32(kMe)
                             .i16(501).i16(0).i16(190).i16(264).i32(-1).bytes());
  const auto m = mob(1);
  EXPECT_EQ(m->status, Mob::MA_DEADFLY);
  EXPECT_EQ(m->hp, 0);
  EXPECT_EQ(flying(), (Fly{{"-25", mFont::FATAL}}));
  EXPECT_FALSE(me().charFocus.lock()) << "the focused character stood by the monster";
  ASSERT_EQ(GameScr::vItemMap.size(), 2);
  const auto a = item(500);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->playerId, kMe);
  // The drop falls from the monster's place to its own, so x is 200 at first while xEnd already
  // holds the 210 of the message.
  EXPECT_EQ(a->x, 200) << "it starts at the monster";
  EXPECT_EQ(a->xEnd, 210);
  EXPECT_EQ(a->status, 1) << "falling";
  ASSERT_TRUE(a->template_);
  EXPECT_EQ(a->template_->id, 3);

  // No drops; a focused character far from the monster keeps the focus.
  me().charFocus = far();
  dispatch(Cmd::NPC_DIE, P().i8(0).i32(10).boolean(false).i8(0).bytes());
  EXPECT_EQ(mob(0)->status, Mob::MA_DEADFLY);
  EXPECT_EQ(GameScr::vItemMap.size(), 2);
  EXPECT_EQ(me().charFocus.lock(), far());
}

TEST_F(Combat, AMonsterReturnsOrTurnsIntoAnItem) {
  const auto m = mob(2);
  m->startDie();
  // Moves the monster 40 px from its first place and leaves a pending death, so the return has to
  // undo both.
  m->x = 340;
  m->injureThenDie = true;
  dispatch(Cmd::NPC_LIVE, P().i8(2).i8(1).i8(4).i32(95).bytes());
  EXPECT_EQ(m->status, Mob::MA_WALK);
  EXPECT_EQ(m->sys, 1);
  EXPECT_EQ(m->levelBoss, 4);
  EXPECT_EQ(m->hp, 95);
  EXPECT_EQ(m->x, m->xFirst);
  EXPECT_FALSE(m->injureThenDie);
  EXPECT_FALSE(m->isDie);
  // The message does not carry this value, so the test accepts the whole range from 0 to 2.
  EXPECT_GE(m->typeSuperEff, 0);
  EXPECT_LE(m->typeSuperEff, 2);

  me().charFocus = other();
  // Here the item appears at its final place and lies still (status 0), unlike a drop, which
  // starts at the monster and falls (status 1).
  dispatch(Cmd::NPC_CHANGE, P().i8(1).i16(600).i16(2).i16(205).i16(264).bytes());
  EXPECT_EQ(mob(1)->status, Mob::MA_INHELL);
  EXPECT_FALSE(me().charFocus.lock());
  const auto it = item(600);
  ASSERT_TRUE(it);
  EXPECT_EQ(it->x, 205);
  EXPECT_EQ(it->status, 0) << "lying where the monster was";
}

// Index 3 is one past the last monster, -1 lies before the first, and 99 is the id of no
// character. Such messages are ignored without an error, and an absent monster's drop must not
// reach the ground either.
TEST_F(Combat, MessagesForAMonsterOrCharacterNotThereChangeNothing) {
  testsupport::LogCapture log;
  struct Case {
    int8_t command;
    Bytes payload;
  };
  const std::vector<Case> cases = {
      {Cmd::MOB_HP, P().i8(3).i32(1).i32(5).boolean(false).i8(0).bytes()},
      {Cmd::MOB_HP, P().i8(-1).i32(1).i32(5).boolean(false).i8(0).bytes()},
      {Cmd::MOB_MAX_HP, P().i8(3).i32(1).bytes()},
      {Cmd::NPC_MISS, P().i8(3).i32(1).bytes()},
      {Cmd::NPC_BOSS, P().i8(3).i8(1).bytes()},
      {Cmd::NPC_IS_FIRE, P().i8(3).boolean(true).bytes()},
      {Cmd::CHAGE_MOD_BODY, P().i8(1).i8(3).i16(1).bytes()},
      {Cmd::NPC_ATTACK_ME, P().i8(3).i32(1).i32(5).bytes()},
      {Cmd::NPC_ATTACK_PLAYER, P().i8(3).i32(kOther).i32(1).i32(1).bytes()},
      {Cmd::NPC_ATTACK_PLAYER, P().i8(0).i32(99).i32(1).i32(1).bytes()},
      {Cmd::NPC_DIE, P().i8(3).i32(5).boolean(false).i8(1).i16(9).i16(0).i16(1).i16(1).i32(-1).bytes()},
      {Cmd::NPC_LIVE, P().i8(3).i8(0).i8(0).i32(1).bytes()},
      {Cmd::NPC_CHANGE, P().i8(3).i16(9).i16(0).i16(1).i16(1).bytes()},
      {Cmd::PLAYER_ATTACK_NPC, P().i32(99).i8(1).i8(0).bytes()},
      {Cmd::HAVE_ATTACK_PLAYER, P().i32(99).i32(1).i32(5).boolean(false).i8(0).bytes()},
      {Cmd::PLAYER_DIE, P().i32(99).i8(0).i16(1).i16(1).bytes()},
      {Cmd::RETURN_POINT_MAP, P().i32(99).i16(1).i16(1).bytes()},
  };
  // The messages carry an HP of 1, so a hit applied by mistake would show as a change from 300.
  me().cHP = 300;
  for (const Case& c : cases) {
    // The cast prints the command as a number; an int8_t would be streamed as a character.
    SCOPED_TRACE(static_cast<int>(c.command));
    dispatch(c.command, c.payload);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(mob(i)->hp, 80);
      EXPECT_EQ(mob(i)->maxHp, 100);
      EXPECT_EQ(mob(i)->status, Mob::MA_STANDWAIT);
      EXPECT_FALSE(mob(i)->isFire);
      EXPECT_FALSE(mob(i)->changBody);
    }
    EXPECT_EQ(me().cHP, 300);
    EXPECT_EQ(GameScr::vItemMap.size(), 0);
    EXPECT_TRUE(flying().empty());
  }
  EXPECT_FALSE(log.contains("Controller = ")) << log.all();
}

TEST_F(Combat, ShortOrBadPayloadsEndTheMessageWithALogLine) {
  // Most payloads stop before a field or announce more entries than they hold, and two carry a
  // negative count. The item with owner -2 needs one more 16-bit value after the owner, which is
  // absent here. In the first NPC_DIE, one of two drops is complete, yet it must not be added, so
  // the list is read to its end before its items reach the ground.
  const std::vector<std::pair<int8_t, Bytes>> cases = {
      {Cmd::MOB_HP, P().i8(0).i32(50).bytes()},
      {Cmd::NPC_ATTACK_ME, P().i8(0).i32(50).bytes()},
      {Cmd::NPC_LIVE, P().i8(0).i8(0).bytes()},
      {Cmd::NPC_IS_ICE, P().i8(0).bytes()},
      {Cmd::NPC_DIE, P().i8(0).i32(5).boolean(false).i8(2).i16(9).i16(0).i16(1).i16(1).i32(-1).bytes()},
      {Cmd::NPC_DIE, P().i8(0).i32(5).boolean(false).i8(-1).bytes()},
      {Cmd::PLAYER_ATTACK_N_P, P().i32(kOther).i8(0).i8(-2).bytes()},
      {Cmd::PLAYER_ATTACK_N_P, P().i32(kOther).i8(0).i8(0).i8(3).i32(kMe).bytes()},
      {Cmd::PLAYER_ATTACK_PLAYER, P().i32(kOther).i8(0).i8(100).i32(kMe).bytes()},
      {Cmd::ITEMMAP_ADD, P().i16(1).i16(0).i16(5).i16(5).i32(-2).bytes()},
      {Cmd::ITEMMAP_MYPICK, P().i16(1).utf("x").bytes()},
      {Cmd::ME_DIE, P().i8(0).i16(5).bytes()},
  };
  for (const auto& [command, payload] : cases) {
    SCOPED_TRACE(static_cast<int>(command));
    testsupport::LogCapture log;
    dispatch(command, payload);
    EXPECT_TRUE(log.contains("Controller = ")) << log.all();
  }
  EXPECT_EQ(GameScr::vItemMap.size(), 0) << "no drop of a cut list, no item of a cut record";
  // The monster's death comes before the list of drops in the payload, so it takes effect although
  // the list then fails.
  EXPECT_EQ(mob(0)->status, Mob::MA_DEADFLY) << "what was read before the error stays";
}

TEST_F(Combat, CharactersPlayTheirSkillsOnTheirTargets) {
  // After the skill index, the monster indexes run to the end of the payload without a count: 0, 9
  // and 2 are sent, and 9 is dropped.
  dispatch(Cmd::PLAYER_ATTACK_NPC, P().i32(kOther).i8(2).i8(0).i8(9).i8(2).bytes());
  auto c = other();
  ASSERT_EQ(c->attMobs.size(), 2u) << "the index outside the list is left out";
  EXPECT_EQ(c->attMobs[0], mob(0));
  EXPECT_EQ(c->attMobs[1], mob(2));
  EXPECT_EQ(c->skillPaint, GameScr::sks[2]);

  // Cleared so that the next message has to set the painting itself. That message gives a count
  // before each list: one monster, then two characters.
  c->skillPaint.reset();
  dispatch(Cmd::PLAYER_ATTACK_N_P, P().i32(kOther).i8(1).i8(1).i8(1).i8(2).i32(kMe).i32(kFar).i8(0).bytes());
  ASSERT_EQ(c->attMobs.size(), 1u);
  EXPECT_EQ(c->attMobs[0], mob(1));
  ASSERT_EQ(c->attChars.size(), 2u);
  EXPECT_EQ(c->attChars[0].lock(), Char::myCharz());
  EXPECT_EQ(c->attChars[1].lock(), far());
  EXPECT_EQ(c->skillPaint, GameScr::sks[1]);

  // A skill without a painting changes the targets only.
  far()->skillPaint.reset();
  // 200 lies outside the four paintings whether the byte is read as 200 or, with a sign, as -56.
  dispatch(Cmd::PLAYER_ATTACK_NPC, P().i32(kFar).i8(200).i8(1).bytes());
  EXPECT_EQ(far()->attMobs.size(), 1u);
  EXPECT_FALSE(far()->skillPaint);

  // The own character's animation sends no second attack.
  me().mobFocus = mob(2);
  dispatch(Cmd::PLAYER_ATTACK_NPC, P().i32(kMe).i8(3).i8(0).bytes());
  EXPECT_EQ(me().skillPaint, GameScr::sks[3]);
  // Marks the attack as already sent, so that playing the animation does not send it once more.
  EXPECT_TRUE(me().hasSendAttack);
  EXPECT_EQ(me().mobFocus, mob(2)) << "the player's own target stays";
}

// Characters that target each other, or themselves, or chat (their bubble
// holds their lines) are freed once they leave the zone.
TEST_F(Combat, CharactersThatFoughtOrChattedAreFreedWhenTheyLeave) {
  // Weak pointers, so the test itself keeps neither character alive. The two messages below make
  // each target the other and itself, the cycles that strong references would turn into a leak.
  const std::weak_ptr<Char> a = other(), b = far();
  dispatch(Cmd::PLAYER_ATTACK_PLAYER, P().i32(kOther).i8(1).i8(2).i32(kFar).i32(kOther).bytes());
  dispatch(Cmd::PLAYER_ATTACK_N_P, P().i32(kFar).i8(1).i8(0).i8(2).i32(kOther).i32(kFar).bytes());
  dispatch(Cmd::CHAT_MAP, P().i32(kOther).utf("hello").bytes());
  dispatch(Cmd::CHAT_MAP, P().i32(kFar).utf("bye").bytes());
  // Makes sure the links exist before the removal; without them the expiry below would prove
  // nothing.
  ASSERT_EQ(b.lock()->charFocus.lock(), a.lock());
  ASSERT_EQ(a.lock()->charFocus.lock(), b.lock());
  ASSERT_TRUE(a.lock()->chatInfo);
  dispatch(Cmd::PLAYER_REMOVE, testsupport::playerRemove(kOther));
  dispatch(Cmd::PLAYER_REMOVE, testsupport::playerRemove(kFar));
  EXPECT_TRUE(a.expired());
  EXPECT_TRUE(b.expired());
}

TEST_F(Combat, ACharacterTakesAHit) {
  struct Case {
    const char* what;
    int typePk;
    int damage;
    bool critical;
    Fly fly;
  };
  // The HP is 61 in each case, as the message carries the new value. In the PK_TUYETSAT case it is
  // still set, but no number flies up.
  const std::vector<Case> cases = {
      {"a hit", 0, 25, false, {{"-25", mFont::RED}}},
      {"a critical hit", 0, 40, true, {{"-40", mFont::FATAL}}},
      {"a miss", 0, 0, false, {{mResources::miss, mFont::MISS}}},
      {"a hit in a fight to the death", Char::PK_TUYETSAT, 25, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameScr::flyTextState.fill(-1);
    other()->cTypePk = static_cast<int8_t>(c.typePk);
    dispatch(Cmd::HAVE_ATTACK_PLAYER, P().i32(kOther).i32(61).i32(c.damage).boolean(c.critical).i8(0).bytes());
    EXPECT_EQ(other()->cHP, 61);
    EXPECT_EQ(flying(), c.fly);
  }
}

TEST_F(Combat, AnAttackBetweenCharacters) {
  mob(0)->hp = 80;
  other()->mobFocus = mob(0);
  // With auto-play on, an attack that hits the own character makes the client ask for another
  // zone; isChangeZone then keeps further hits from asking again.
  GameScr::isAutoPlay = GameScr::canAutoPlay = true;
  // Empties the collected requests, so the count below covers this attack alone.
  requests();
  // Two targets follow the skill index, kFar and then the own character. The first becomes the
  // attacker's focus in place of monster 0, the last takes the 33 damage, and the final flag makes
  // it critical.
  dispatch(Cmd::PLAYER_ATTACK_PLAYER,
           P().i32(kOther).i8(1).i8(2).i32(kFar).i32(kMe).i8(1).i8(0).i32(33).boolean(false).boolean(true).bytes());
  const auto c = other();
  ASSERT_EQ(c->attChars.size(), 2u);
  EXPECT_EQ(c->charFocus.lock(), far());
  EXPECT_FALSE(c->mobFocus);
  EXPECT_EQ(c->skillPaint, GameScr::sks[1]);
  EXPECT_EQ(flying(), (Fly{{"-33", mFont::FATAL}})) << "the last target takes the hit";
  EXPECT_TRUE(GameScr::isChangeZone);
  int zoneRequests = 0;
  for (const auto& f : requests()) zoneRequests += f.command == Cmd::CHANGE_ZONE;
  EXPECT_EQ(zoneRequests, 1) << "the auto-play leaves for another zone";

  // Under way already: no second request. The own attack names one target.
  GameScr::flyTextState.fill(-1);
  dispatch(Cmd::PLAYER_ATTACK_PLAYER, P().i32(kMe).i8(0).i8(0).i32(kFar).i8(1).i8(0).i32(9).boolean(false)
                                          .boolean(false).bytes());
  EXPECT_EQ(flying(), (Fly{{"-9", mFont::RED}}));
  EXPECT_TRUE(requests().empty());
}

// The first byte is the kind of step: 1 starts a charge, 4 brings its seconds, 3 ends it, 5 ends
// the standing charge, and 8 plays the painting.
TEST_F(Combat, ChargedAndAreaSkills) {
  const auto c = other();
  dispatch(Cmd::SKILL_NOT_FOCUS, P().i8(1).i32(kOther).i16(2).bytes());
  EXPECT_TRUE(c->isCharge);
  dispatch(Cmd::SKILL_NOT_FOCUS, P().i8(4).i32(kOther).i16(2).i16(12).bytes());
  EXPECT_EQ(c->seconds, 12);
  EXPECT_GT(c->last, 0);
  dispatch(Cmd::SKILL_NOT_FOCUS, P().i8(3).i32(kOther).i16(2).bytes());
  EXPECT_FALSE(c->isCharge);
  c->isStandAndCharge = true;
  dispatch(Cmd::SKILL_NOT_FOCUS, P().i8(5).i32(kOther).i16(2).bytes());
  EXPECT_FALSE(c->isStandAndCharge);
  dispatch(Cmd::SKILL_NOT_FOCUS, P().i8(8).i32(kOther).i16(2).bytes());
  EXPECT_EQ(c->skillPaint, GameScr::sks[2]);

  testsupport::LogCapture log;
  dispatch(Cmd::SKILL_NOT_FOCUS, P().i8(1).i32(99).i16(2).bytes());
  dispatch(Cmd::SKILL_NOT_FOCUS, P().i8(7).i32(kOther).i16(2).bytes());
  EXPECT_TRUE(log.contains("Controller = ")) << "the seconds are missing";
  // The short message of type 7 breaks off before it can replace the 12 set by type 4.
  EXPECT_EQ(c->seconds, 12);
}

TEST_F(Combat, ATemporaryAppearanceAndItsEnd) {
  const auto c = other();
  c->head = 3;
  c->body = 5;
  c->leg = 4;
  dispatch(Cmd::UPDATE_BODY, P().i8(1).i32(kOther).i16(90).i16(-1).i16(92).i8(1).bytes());
  EXPECT_TRUE(c->isMask);
  EXPECT_EQ(c->isMonkey, 1);
  EXPECT_EQ(c->head, 90);
  EXPECT_EQ(c->body, 5) << "a part of -1 stays";
  EXPECT_EQ(c->leg, 92);
  // A second change while the first is on. The parts saved for the end must stay those from before
  // the first one, or the head would come back as 90 and not as 3.
  dispatch(Cmd::UPDATE_BODY, P().i8(1).i32(kOther).i16(95).i16(96).i16(97).i8(0).bytes());
  EXPECT_EQ(c->head, 95);
  dispatch(Cmd::UPDATE_BODY, P().i8(-1).i32(kOther).bytes());
  EXPECT_FALSE(c->isMask);
  EXPECT_EQ(c->isMonkey, 0);
  EXPECT_EQ(c->head, 3) << "the real parts come back";
  EXPECT_EQ(c->body, 5);
  EXPECT_EQ(c->leg, 4);
}

TEST_F(Combat, TheZonesCharactersAndNpcs) {
  // Three records of id, x, y and HP. The record of the unknown 99 stands in the middle and has to
  // be read in full, or the one after it would start at the wrong byte.
  dispatch(Cmd::REQUEST_PLAYERS, P().i8(3).i32(kOther).i16(260).i16(264).i32(55).i32(99).i16(1).i16(1).i32(1)
                                     .i32(kMe).i16(1).i16(1).i32(1).bytes());
  EXPECT_EQ(other()->cHP, 55);
  ASSERT_EQ(other()->vMovePoints.size(), 1) << "it walks to its place";
  EXPECT_EQ(other()->vMovePoints.elementAt(0)->xEnd, 260);
  EXPECT_EQ(me().cx, 150) << "the own character keeps its own place";
  // The record of the own character has an HP of 1; the 0 shows that its HP is left alone as well
  // as its place.
  EXPECT_EQ(me().cHP, 0);

  dispatch(Cmd::CHAT_MAP, P().i32(kOther).utf("hi there").bytes());
  ASSERT_TRUE(other()->chatInfo);
  dispatch(Cmd::CHAT_MAP, P().i32(99).utf("nobody").bytes());

  dispatch(Cmd::ADD_CUU_SAT, P().i32(kOther).bytes());
  EXPECT_EQ(me().killCharId, kOther);
  EXPECT_TRUE(infoShows(mResources::CUU_SAT));
  dispatch(Cmd::ME_CUU_SAT, P().i32(kFar).bytes());
  EXPECT_EQ(far()->killCharId, kMe);
  // One command clears both directions: for kOther the own character's mark, for kFar the mark
  // that character has on the own one. -9999 is the value for nobody.
  dispatch(Cmd::CLEAR_CUU_SAT, P().i32(kOther).bytes());
  EXPECT_EQ(me().killCharId, -9999);
  dispatch(Cmd::CLEAR_CUU_SAT, P().i32(kFar).bytes());
  EXPECT_EQ(far()->killCharId, -9999);

  // The own character is put at the new place at once, and cxSend has to follow cx.
  dispatch(Cmd::RESET_POINT, P().i16(333).i16(200).bytes());
  EXPECT_EQ(me().cx, 333);
  EXPECT_EQ(me().cy, 200);
  EXPECT_EQ(me().cxSend, 333);

  testsupport::LogCapture log;
  dispatch(Cmd::REQUEST_PLAYERS, P().i8(2).i32(kOther).i16(1).i16(1).i32(1).bytes());
  EXPECT_TRUE(log.contains("Controller = ")) << "two places announced, one sent";
}

TEST_F(Combat, NpcsAreHiddenAndShown) {
  testsupport::MapSpec m = bareMap();
  m.npcs = {{.x = 100, .y = 264, .templateId = 10}, {.x = 200, .y = 264, .templateId = 11}};
  dispatch(Cmd::MAP_INFO, m.mapInfo(0));
  ASSERT_EQ(GameScr::vNpc.size(), 2);
  // Names the character by its template id, 10, and not by its position in the list. A hidden one
  // stays in the list, so it can still be found and shown again.
  dispatch(Cmd::NPC_ADD_REMOVE, P().i8(10).i8(0).bytes());
  EXPECT_TRUE(GameScr::findNPCInMap(10)->isHide);
  EXPECT_FALSE(GameScr::findNPCInMap(11)->isHide);
  dispatch(Cmd::NPC_ADD_REMOVE, P().i8(10).i8(1).bytes());
  EXPECT_FALSE(GameScr::findNPCInMap(10)->isHide);
}

TEST_F(Combat, TheOwnCharactersSeparateValues) {
  dispatch(Cmd::UPDATE_ACTIVEPOINT, P().i32(321).bytes());
  dispatch(Cmd::STAMINA, P().i16(900).bytes());
  dispatch(Cmd::MAXSTAMINA, P().i16(1000).bytes());
  dispatch(Cmd::OPTION_HAT, P().i8(0).i16(77).bytes());
  EXPECT_EQ(me().cNangdong, 321);
  EXPECT_EQ(me().cStamina, 900);
  EXPECT_EQ(me().cMaxStamina, 1000);
  EXPECT_EQ(me().idHat, 77);

  auto a = std::make_shared<Skill>(), b = std::make_shared<Skill>();
  a->skillId = 10;
  a->coolDown = 5000;
  b->skillId = 11;
  b->coolDown = 1000;
  me().vSkill.addElement(a);
  me().vSkill.addElement(b);
  // The clock is read on both sides of the message, since the handler takes its own time in
  // between. With 2000 ms left of 5000, the last use lies 3000 ms before that time.
  const int64_t before = mSystem::currentTimeMillis();
  dispatch(Cmd::UPDATE_COOLDOWN, P().i16(10).i32(2000).i16(99).i32(5).bytes());
  const int64_t after = mSystem::currentTimeMillis();
  EXPECT_GE(a->lastTimeUseThisSkill, before - 3000);
  EXPECT_LE(a->lastTimeUseThisSkill, after - 3000) << "2 s of the 5 s left";
  EXPECT_EQ(b->lastTimeUseThisSkill, 0);

  testsupport::LogCapture log;
  // The second value is 16 bits where 32 are expected, so the pair cannot be read to its end.
  dispatch(Cmd::UPDATE_COOLDOWN, P().i16(11).i16(1).bytes());
  EXPECT_TRUE(log.contains("Controller = ")) << "a pair cut short";
}

TEST_F(Combat, ACharactersPetMonsterFights) {
  // The pet is linked as its owner's mobMe and also stands in vMob, at index 3 after the map's
  // monsters. Its mobId is the owner's id.
  auto pet = std::make_shared<Mob>();
  pet->isMobMe = true;
  pet->mobId = kOther;
  pet->x = 210;
  pet->y = 264;
  GameScr::vMob.addElement(pet);
  other()->mobMe = pet;

  dispatch(Cmd::MOB_ME_UPDATE, P().i8(1).i32(kOther).i8(0).bytes());
  EXPECT_EQ(pet->status, Mob::MA_ATTACK);
  EXPECT_EQ(pet->mobToAttack.lock(), mob(0));
  // The blow lands some updates after the message. The limit of 10 makes a pet that stays in its
  // attack fail the check below instead of looping forever.
  for (int i = 0; i < 10 && pet->status == Mob::MA_ATTACK; ++i) pet->update();
  EXPECT_EQ(mob(0)->status, Mob::MA_INJURE) << "the blow landed";
  EXPECT_FALSE(pet->mobToAttack.lock());

  // Puts the pet back at rest without playing its attack to the end, so the next message finds it
  // ready; the same is done before the later attacks.
  pet->status = Mob::MA_STANDWAIT;
  far()->cHP = 100;
  dispatch(Cmd::MOB_ME_UPDATE, P().i8(2).i32(kOther).i32(kFar).i32(70).i32(30).bytes());
  EXPECT_EQ(far()->cHP, 70);
  EXPECT_EQ(pet->cFocus.lock(), far());
  EXPECT_EQ(pet->dame, 30);

  pet->status = Mob::MA_STANDWAIT;
  // The message names monster 2 and brings its new HP, 44, with the 36 it lost from 80.
  dispatch(Cmd::MOB_ME_UPDATE, P().i8(5).i32(kOther).i8(1).i32(2).i32(44).i32(36).bytes());
  EXPECT_EQ(mob(2)->hp, 44);
  EXPECT_EQ(pet->mobToAttack.lock(), mob(2));

  pet->status = Mob::MA_STANDWAIT;
  dispatch(Cmd::SUMON_ATTACK, P().i32(kOther).i8(1).bytes());
  EXPECT_EQ(pet->mobToAttack.lock(), mob(1));

  dispatch(Cmd::MOB_ME_UPDATE, P().i8(6).i32(kOther).bytes());
  EXPECT_EQ(pet->status, Mob::MA_DEADFLY);
  // Type 6 just starts the pet's death; type 7 takes it from its owner and from vMob, which is
  // back to 3.
  dispatch(Cmd::MOB_ME_UPDATE, P().i8(7).i32(kOther).bytes());
  EXPECT_FALSE(other()->mobMe);
  EXPECT_EQ(GameScr::vMob.size(), 3);

  // A character without a pet, or none at all: nothing happens.
  testsupport::LogCapture log;
  dispatch(Cmd::MOB_ME_UPDATE, P().i8(3).i32(kOther).i32(0).i32(1).i32(1).bytes());
  dispatch(Cmd::MOB_ME_UPDATE, P().i8(6).i32(99).bytes());
  EXPECT_EQ(mob(0)->hp, 80);
  EXPECT_FALSE(log.contains("Controller = ")) << log.all();
}

TEST_F(Combat, ItemsComeToTheGroundAndLeaveIt) {
  // An owner of -2 is followed by one more 16-bit value, 40 here; with other owners the record
  // ends at the owner.
  dispatch(Cmd::ITEMMAP_ADD, P().i16(1).i16(3).i16(120).i16(264).i32(-2).i16(40).bytes());
  dispatch(Cmd::ITEMMAP_ADD, P().i16(2).i16(0).i16(130).i16(264).i32(kMe).bytes());
  dispatch(Cmd::ITEMMAP_ADD, P().i16(2).i16(1).i16(999).i16(264).i32(kMe).bytes());
  ASSERT_EQ(GameScr::vItemMap.size(), 2) << "a known item is not added again";
  EXPECT_EQ(item(1)->playerId, -2);
  EXPECT_EQ(item(2)->x, 130);

  me().itemFocus = item(1);
  dispatch(Cmd::ITEMMAP_REMOVE, P().i16(1).bytes());
  EXPECT_FALSE(item(1));
  EXPECT_FALSE(me().itemFocus);
  dispatch(Cmd::ITEMMAP_REMOVE, P().i16(77).bytes());
  EXPECT_EQ(GameScr::vItemMap.size(), 1);

  // For a picker in the zone the item flies to that character and stays in the list with status 2.
  // The second message can therefore still find it and remove it for the unknown picker 99.
  dispatch(Cmd::ITEMMAP_PLAYERPICK, P().i16(2).i32(kOther).bytes());
  EXPECT_EQ(item(2)->status, 2) << "flying to its picker";
  EXPECT_EQ(item(2)->xEnd, other()->cx);
  dispatch(Cmd::ITEMMAP_PLAYERPICK, P().i16(2).i32(99).bytes());
  EXPECT_FALSE(item(2)) << "picked up out of sight: gone at once";

  dispatch(Cmd::PLAYER_THROW, P().i32(kOther).i16(3).i16(0).i16(250).i16(264).bytes());
  ASSERT_TRUE(item(3));
  EXPECT_EQ(item(3)->x, other()->cx);
  EXPECT_EQ(item(3)->xEnd, 250);
  // With no known thrower there is no place to start from, so the item begins at its end point,
  // 260.
  dispatch(Cmd::PLAYER_THROW, P().i32(99).i16(4).i16(0).i16(260).i16(264).bytes());
  ASSERT_TRUE(item(4));
  EXPECT_EQ(item(4)->x, 260);
  dispatch(Cmd::ME_THROW, P().i8(0).i16(5).i16(1).i16(170).bytes());
  ASSERT_TRUE(item(5));
  EXPECT_EQ(item(5)->x, me().cx);
  EXPECT_EQ(item(5)->xEnd, 170);
}

TEST_F(Combat, TheOwnCharacterPicksUpMoneyAndItems) {
  ItemTemplates::add(std::make_shared<ItemTemplate>(4, 9, 0, "gold", "", 0, 0, 0, -1, false));
  ItemTemplates::add(std::make_shared<ItemTemplate>(5, 10, 0, "gems", "", 0, 0, 0, -1, false));
  ItemTemplates::add(std::make_shared<ItemTemplate>(6, 34, 0, "bound gems", "", 0, 0, 0, -1, false));
  int id = 10;
  // The map ids count up from 10: item 10 is gold, 11 gems, 12 bound gems and 13 an ordinary item.
  for (int t : {4, 5, 6, 3}) dispatch(Cmd::ITEMMAP_ADD, P().i16(id++).i16(t).i16(150).i16(264).i32(kMe).bytes());
  me().xu = 100;
  me().luong = 2;
  me().luongKhoa = 3;
  me().itemFocus = item(10);
  // The last value is the amount picked up and is added to the matching purse: 100 + 50 = 150, 2 +
  // 4 = 6 and 3 + 5 = 8. Three texts fly up, one for each.
  dispatch(Cmd::ITEMMAP_MYPICK, P().i16(10).utf("").i16(50).bytes());
  dispatch(Cmd::ITEMMAP_MYPICK, P().i16(11).utf("").i16(4).bytes());
  dispatch(Cmd::ITEMMAP_MYPICK, P().i16(12).utf("").i16(5).bytes());
  EXPECT_FALSE(me().itemFocus);
  EXPECT_EQ(me().xu, 150);
  EXPECT_EQ(me().xuStr, mSystem::numberTostring(150));
  EXPECT_EQ(me().luong, 6);
  EXPECT_EQ(me().luongKhoa, 8);
  EXPECT_EQ(me().luongKhoaStr, "8");
  EXPECT_EQ(item(10)->status, 2) << "flying to the own character";
  EXPECT_EQ(flying().size(), 3u);

  // An ordinary item shows its text in the info box and leaves the money as it was, although an
  // amount of 1 is sent.
  dispatch(Cmd::ITEMMAP_MYPICK, P().i16(13).utf("Picked item3").i16(1).bytes());
  EXPECT_TRUE(infoShows("Picked item3"));
  EXPECT_EQ(me().xu, 150);
}

// Money and HP at the ends of their range: sums hold at the limit, a hit
// is the whole fall of the HP.
TEST_F(Combat, NumbersAtTheEndsOfTheirRangeHoldThere) {
  ItemTemplates::add(std::make_shared<ItemTemplate>(4, 9, 0, "gold", "", 0, 0, 0, -1, false));
  ItemTemplates::add(std::make_shared<ItemTemplate>(5, 10, 0, "gems", "", 0, 0, 0, -1, false));
  int id = 10;
  for (int t : {4, 5}) dispatch(Cmd::ITEMMAP_ADD, P().i16(id++).i16(t).i16(150).i16(264).i32(kMe).bytes());
  // Both purses start full, so the 50 and the 4 added below would wrap in a plain sum.
  me().xu = INT64_MAX;
  me().luong = INT32_MAX;
  dispatch(Cmd::ITEMMAP_MYPICK, P().i16(10).utf("").i16(50).bytes());
  dispatch(Cmd::ITEMMAP_MYPICK, P().i16(11).utf("").i16(4).bytes());
  EXPECT_EQ(me().xu, INT64_MAX);
  EXPECT_EQ(me().luong, INT32_MAX);

  other()->cHP = INT32_MAX;
  dispatch(Cmd::NPC_ATTACK_PLAYER, P().i8(1).i32(kOther).i32(INT32_MIN).i32(0).bytes());
  // The fall from INT32_MAX to INT32_MIN is 4294967295, which does not fit in 32 bits, so the
  // damage is held at INT32_MAX.
  EXPECT_EQ(mob(1)->dame, INT32_MAX);
}

TEST_F(Combat, CharactersDieAndComeBack) {
  dispatch(Cmd::PLAYER_DIE, P().i32(kOther).i8(2).i16(220).i16(264).bytes());
  EXPECT_EQ(other()->statusMe, Char::A_DEADFLY);
  EXPECT_EQ(other()->cPk, 2);
  EXPECT_EQ(other()->cHP, 0);
  // Brings the character back at the place in the message. It has to leave A_DEADFLY; which state
  // follows is left open by the check.
  dispatch(Cmd::RETURN_POINT_MAP, P().i32(kOther).i16(320).i16(240).bytes());
  EXPECT_EQ(other()->cx, 320);
  EXPECT_EQ(other()->cy, 240);
  EXPECT_NE(other()->statusMe, Char::A_DEADFLY);

  dispatch(Cmd::ME_DIE, P().i8(1).i16(160).i16(264).bytes());
  EXPECT_TRUE(me().meDead);
  EXPECT_EQ(me().statusMe, Char::A_DEADFLY);
  EXPECT_EQ(me().cHP, 0);
  // Locks the keys by hand, so the check below shows that the revival frees them. ME_LIVE has no
  // payload.
  Char::isLockKey = true;
  dispatch(Cmd::ME_LIVE, {});
  EXPECT_FALSE(me().meDead);
  EXPECT_FALSE(Char::isLockKey);
  EXPECT_NE(me().statusMe, Char::A_DEADFLY);
}

TEST_F(Combat, TheOwnDisciplesStateAndDetails) {
  // The first byte is the form of the message: 0 says there is no disciple, 1 that there is one,
  // and 2 brings its details.
  dispatch(Cmd::PET_INFO, P().i8(0).bytes());
  EXPECT_FALSE(me().havePet);
  dispatch(Cmd::PET_INFO, P().i8(1).bytes());
  EXPECT_TRUE(me().havePet);

  // The skill table is static and this fixture does not reset it, so the test empties it before
  // and after its own use.
  Skills::skills.clear();
  auto known = std::make_shared<Skill>();
  known->skillId = 10;
  Skills::add(known);
  P pet;
  pet.i8(2).i16(30).i8(3);
  testsupport::ItemSpec shirt, trousers;
  shirt.templateId = 0;
  trousers.templateId = 1;
  testsupport::writeItem(pet, shirt);
  // An empty slot between shirt and trousers: it must keep its index, so that the trousers are
  // still read into slot 2.
  testsupport::writeItem(pet, {});
  testsupport::writeItem(pet, trousers);
  pet.i32(900).i32(1000).i32(40).i32(50).i32(77).utf("Pupil").utf("Level 3").i64(123456789).i64(42).i8(1);
  pet.i16(80).i16(100).i8(5).i16(9);
  // Three skills are announced: 10 is known, -1 stands for one not yet learnt and is followed by
  // its text, and 555 is unknown. The result has two entries.
  pet.i8(3).i16(10).i16(-1).utf("Learn at 1M power").i16(555);
  dispatch(Cmd::PET_INFO, pet.bytes());
  const Char& p = *Char::myPetz();
  EXPECT_EQ(p.head, 30);
  ASSERT_EQ(p.arrItemBody.size(), 3u);
  EXPECT_FALSE(p.arrItemBody[1]);
  EXPECT_EQ(p.body, 10);
  EXPECT_EQ(p.leg, 11);
  EXPECT_EQ(p.cHP, 900);
  EXPECT_EQ(p.cHPFull, 1000);
  EXPECT_EQ(p.cMP, 40);
  EXPECT_EQ(p.cMPFull, 50);
  EXPECT_EQ(p.cDamFull, 77);
  EXPECT_EQ(p.cName, "Pupil");
  EXPECT_EQ(p.currStrLevel, "Level 3");
  EXPECT_EQ(p.cPower, 123456789);
  EXPECT_EQ(p.cTiemNang, 42);
  EXPECT_EQ(p.petStatus, 1);
  EXPECT_EQ(p.cStamina, 80);
  EXPECT_EQ(p.cMaxStamina, 100);
  EXPECT_EQ(p.cCriticalFull, 5);
  EXPECT_EQ(p.cDefull, 9);
  ASSERT_EQ(p.arrPetSkill.size(), 2u) << "the unknown skill is left out";
  EXPECT_EQ(p.arrPetSkill[0], known);
  EXPECT_EQ(p.arrPetSkill[1]->skillId, -1);
  EXPECT_EQ(p.arrPetSkill[1]->moreInfo, "Learn at 1M power");
  Skills::skills.clear();

  // An unknown item template ends the message with the slots read so far.
  testsupport::LogCapture log;
  P bad;
  bad.i8(2).i16(31).i8(2);
  testsupport::ItemSpec unknown;
  unknown.templateId = 77;
  testsupport::writeItem(bad, unknown);
  dispatch(Cmd::PET_INFO, bad.bytes());
  EXPECT_TRUE(log.contains("Controller = ")) << log.all();
  EXPECT_EQ(Char::myPetz()->head, 31);
  // The head comes before the items in the payload and the name after them, so the head is the new
  // 31 while the name is still that of the earlier message.
  EXPECT_EQ(Char::myPetz()->cName, "Pupil");
}

}  // namespace
}  // namespace dispatch
