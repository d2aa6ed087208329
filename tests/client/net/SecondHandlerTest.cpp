// The second handler's world commands against the scripted server: states
// and effects on characters, monsters and NPCs, the Gumo event, flags, pets,
// timed icons, placed effects, and what a short or bad payload does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/ui/Info.h"
#include "client/ui/Panel.h"
#include "client/world/EffecMn.h"
#include "client/world/Effect.h"
#include "client/world/Gumo.h"
#include "client/world/Item.h"
#include "client/world/ItemTime.h"
#include "client/world/PKFlag.h"
#include "client/world/PetFollow.h"
#include "tests/client/net/MapFixture.h"
#include "tests/support/LogCapture.h"

namespace dispatch {
namespace {

using namespace CLIENT_NS;
using P = testsupport::PayloadWriter;

constexpr int32_t kMe = 42;

class SecondHandler : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    me().charID = kMe;
    Char::vItemTime.removeAllElements();
    GameScr::vFlag.removeAllElements();
    GameScr::gumoEff = Npc::gumoEff = false;
    GameScr::tGumoEff = 5;
    GameScr::percentGumo = GameScr::gumoPercent = 0;
  }
  void TearDown() override {
    Char::vItemTime.removeAllElements();
    GameScr::vFlag.removeAllElements();
    MapFixture::TearDown();
  }
  void dispatch(int8_t command, const Bytes& payload) {
    send(command, payload);
    ASSERT_TRUE(flush());
  }
  static std::shared_ptr<Char> other(int32_t id) {
    auto c = std::make_shared<Char>();
    c->charID = id;
    GameScr::vCharInMap.addElement(c);
    return c;
  }
  static std::shared_ptr<Gumo> gumo(int32_t id) {
    auto c = std::make_shared<Gumo>();
    c->charID = id;
    GameScr::vCharInMap.addElement(c);
    return c;
  }
  static std::shared_ptr<Mob> mob(int index) {
    auto m = std::make_shared<Mob>();
    m->mobId = index;
    GameScr::vMob.addElement(m);
    return m;
  }
  static std::shared_ptr<Npc> npc(int templateId) {
    auto n = std::make_shared<Npc>(templateId, 0, 100, 200, templateId, 0);
    GameScr::vNpc.addElement(n);
    return n;
  }
};

TEST_F(SecondHandler, ValuesOfTheOwnCharacterAndOfOthers) {
  const auto c = other(5);
  dispatch(Cmd::UPDATECHAR_MP, P().i32(5).i8(40).bytes());
  dispatch(Cmd::UPDATECHAR_MP, P().i32(kMe).i8(70).bytes());
  dispatch(Cmd::UPDATECHAR_MP, P().i32(99).i8(1).bytes());
  EXPECT_EQ(c->perCentMp, 40);
  EXPECT_EQ(me().perCentMp, 70);

  dispatch(Cmd::THELUC, P().i32(1234).bytes());
  EXPECT_EQ(me().rank, 1234);

  dispatch(Cmd::POWER_INFO, P().utf("Sức mạnh").i16(30).i16(100).i16(60).bytes());
  EXPECT_EQ(me().strInfo, "Sức mạnh");
  EXPECT_EQ(me().powerPoint, 30);
  EXPECT_EQ(me().maxPowerPoint, 100);
  EXPECT_EQ(me().secondPower, 60);
}

TEST_F(SecondHandler, HangingEffectsAreReplacedByIdAndRemovedAll) {
  const auto c = other(5);
  const auto hang = [](int32_t who, int id, int loops) {
    return P().i8(1).i32(who).i16(id).i8(2).i8(loops).i16(15).i8(1).bytes();
  };
  dispatch(Cmd::CHAR_EFFECT, hang(5, 60, 3));
  dispatch(Cmd::CHAR_EFFECT, hang(5, 61, 3));
  dispatch(Cmd::CHAR_EFFECT, hang(5, 60, 7));
  ASSERT_EQ(c->vEffChar.size(), 2) << "the same id is replaced";
  const auto e = c->getEffById(60);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->loop, 7);
  EXPECT_EQ(e->tLoopCount, 15);
  EXPECT_EQ(e->layer, 2);
  EXPECT_EQ(e->isStand, 1);
  EXPECT_EQ(e->c.lock(), c);

  dispatch(Cmd::CHAR_EFFECT, hang(kMe, 60, 1));
  EXPECT_EQ(me().vEffChar.size(), 1);
  dispatch(Cmd::CHAR_EFFECT, P().i8(2).i32(5).bytes());
  EXPECT_EQ(c->vEffChar.size(), 0);
  EXPECT_EQ(me().vEffChar.size(), 1);
  dispatch(Cmd::CHAR_EFFECT, hang(99, 60, 1));  // not in the zone
}

struct StateCase {
  int effect;
  bool Char::*field;
  bool ownOnly;
};

TEST_F(SecondHandler, CharacterStatesStartAndEnd) {
  const StateCase cases[] = {
      {33, &Char::protectEff, false}, {39, &Char::huytSao, false}, {40, &Char::blindEff, false},
      {41, &Char::sleepEff, false},   {42, &Char::stone, true},
  };
  const auto c = other(5);
  for (const auto& k : cases) {
    for (const int32_t who : {int32_t{5}, kMe}) {
      Char& target = who == kMe ? me() : *c;
      dispatch(Cmd::HOLD, P().i8(1).i8(0).i8(k.effect).i32(who).bytes());
      EXPECT_EQ(target.*k.field, !(k.ownOnly && who != kMe)) << k.effect << " on " << who;
      target.*k.field = true;
      dispatch(Cmd::HOLD, P().i8(0).i8(0).i8(k.effect).i32(who).bytes());
      EXPECT_EQ(target.*k.field, k.ownOnly && who != kMe) << k.effect << " ended on " << who;
    }
  }
}

TEST_F(SecondHandler, HoldsOnCharactersAndMonsters) {
  const auto held = other(5);
  for (const int effect : {32, 34, 38}) {
    dispatch(Cmd::HOLD, P().i8(1).i8(0).i8(effect).i32(5).i32(kMe).bytes());
    EXPECT_EQ(held->holdEffID, effect);
    EXPECT_TRUE(me().holder);
    EXPECT_EQ(me().charHold.lock(), held);
    dispatch(Cmd::HOLD, P().i8(0).i8(0).i8(effect).i32(5).bytes());
    EXPECT_EQ(held->holdEffID, 0);
    EXPECT_FALSE(me().holder) << "the holder lets go";
    EXPECT_FALSE(me().charHold.lock());
  }

  const auto m = mob(3);
  const auto holder = other(6);
  dispatch(Cmd::HOLD, P().i8(1).i8(1).i8(3).i8(32).i32(6).bytes());
  EXPECT_EQ(m->holdEffID, 32);
  EXPECT_EQ(holder->mobHold.lock(), m);
  dispatch(Cmd::HOLD, P().i8(0).i8(1).i8(3).i8(32).bytes());
  EXPECT_EQ(m->holdEffID, 0);
  dispatch(Cmd::HOLD, P().i8(1).i8(1).i8(3).i8(40).bytes());
  dispatch(Cmd::HOLD, P().i8(1).i8(1).i8(3).i8(41).bytes());
  EXPECT_TRUE(m->blindEff);
  EXPECT_TRUE(m->sleepEff);
  dispatch(Cmd::HOLD, P().i8(0).i8(1).i8(3).i8(41).bytes());
  EXPECT_FALSE(m->sleepEff);
  dispatch(Cmd::HOLD, P().i8(1).i8(1).i8(9).i8(40).bytes());  // no monster 9

  held->sleepEff = held->protectEff = true;
  held->holdEffID = 32;
  dispatch(Cmd::HOLD, P().i8(2).i8(0).i32(5).bytes());
  EXPECT_FALSE(held->sleepEff);
  EXPECT_FALSE(held->protectEff);
  EXPECT_EQ(held->holdEffID, 0);
}

TEST_F(SecondHandler, NpcGrowthStagesAndChat) {
  const auto n = npc(7);
  dispatch(Cmd::DUAHAU, P().i16(7).i8(3).i16(10).i16(20).i16(30).i8(2).i32(90).bytes());
  EXPECT_EQ(n->duahau, (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(n->duaHauIndex, 2);
  EXPECT_EQ(n->seconds, 90);
  dispatch(Cmd::DUAHAU, P().i16(8).i8(1).i16(5).i8(1).i32(1).bytes());  // no such NPC
  EXPECT_EQ(n->duahau.size(), 3u);

  dispatch(Cmd::NPC_CHAT, P().i16(7).utf("Xin chào").bytes());
  ASSERT_TRUE(n->chatInfo);
  dispatch(Cmd::NPC_CHAT, P().i16(8).utf("nobody").bytes());
}

TEST_F(SecondHandler, TheGumoEvent) {
  dispatch(Cmd::GUMO, P().i8(100).bytes());
  EXPECT_TRUE(GameScr::gumoEff);
  EXPECT_FALSE(Npc::gumoEff);
  EXPECT_EQ(GameScr::tGumoEff, 0);
  EXPECT_EQ(GameScr::percentGumo, 100);
  GameScr::gumoEff = false;
  dispatch(Cmd::GUMO, P().i8(101).bytes());
  EXPECT_FALSE(GameScr::gumoEff);
  EXPECT_TRUE(Npc::gumoEff);
  dispatch(Cmd::GUMO, P().i8(40).bytes());
  EXPECT_EQ(GameScr::percentGumo, 40);

  const auto g = gumo(-7);
  const auto c = other(5);
  dispatch(Cmd::BOSS_SKILL, P().i32(-7).i8(2).i16(300).i16(250).i8(3).i32(5).i32(900).i32(99).i32(1).i32(kMe)
                                .i32(40).bytes());
  EXPECT_EQ(g->skill, 2);
  EXPECT_EQ(g->skillX, 300);
  ASSERT_EQ(g->skillTargets.size(), 2u) << "a character not in the zone is left out";
  EXPECT_EQ(g->skillTargets[0].c.lock(), c);
  EXPECT_EQ(g->skillTargets[0].damage, 900);
  dispatch(Cmd::BOSS_SKILL, P().i32(5).i8(2).i16(1).i16(1).i8(0).bytes());  // not a Gumo creature

  dispatch(Cmd::GUMO_HOLD, P().i8(1).i32(5).i16(120).i16(140).bytes());
  EXPECT_TRUE(c->isGumoHold);
  EXPECT_EQ(c->cx, 120);
  EXPECT_EQ(c->cy, 140);
  dispatch(Cmd::GUMO_HOLD, P().i8(2).i32(kMe).i16(10).i16(20).bytes());
  EXPECT_TRUE(me().isGumoHold);
  dispatch(Cmd::GUMO_HOLD, P().i8(3).i8(60).i32(-7).i32(5).bytes());
  EXPECT_EQ(GameScr::gumoPercent, 60);
  EXPECT_EQ(g->eaten.lock(), c);
  dispatch(Cmd::GUMO_HOLD, P().i8(0).i32(5).bytes());
  EXPECT_FALSE(c->isGumoHold);
  EXPECT_TRUE(me().isGumoHold);
}

TEST_F(SecondHandler, TimedIconsRestartOrJoin) {
  dispatch(Cmd::ITEM_TIME, P().i16(14).i16(30).bytes());
  dispatch(Cmd::ITEM_TIME, P().i16(20).i16(90).bytes());
  ASSERT_EQ(Char::vItemTime.size(), 2);
  Char::vItemTime.elementAt(0)->coutTime = 3;
  dispatch(Cmd::ITEM_TIME, P().i16(14).i16(45).bytes());
  ASSERT_EQ(Char::vItemTime.size(), 2);
  EXPECT_EQ(Char::vItemTime.elementAt(0)->coutTime, 45);
  EXPECT_EQ(Char::vItemTime.elementAt(0)->time, 45);
  EXPECT_EQ(Char::vItemTime.elementAt(1)->minute, 1);
}

TEST_F(SecondHandler, PkFlags) {
  const auto c = other(5);
  GameScr::vFlag.addElement(std::make_shared<PKFlag>(3, 77));
  dispatch(Cmd::CHANGE_FLAG, P().i8(1).i32(5).i8(3).bytes());
  EXPECT_EQ(c->cFlag, 3);
  EXPECT_EQ(c->flagImage, 77);
  dispatch(Cmd::CHANGE_FLAG, P().i8(1).i32(kMe).i8(4).bytes());
  EXPECT_EQ(me().cFlag, 4);
  EXPECT_EQ(me().flagImage, -1) << "a flag without a known picture";
  dispatch(Cmd::CHANGE_FLAG, P().i8(2).i8(4).i16(88).bytes());
  EXPECT_EQ(me().flagImage, 88);
  EXPECT_EQ(GameScr::vFlag.size(), 2);

  dispatch(Cmd::CHANGE_FLAG, P().i8(0).i8(3).i16(1).i8(1).i8(5).i16(600).i16(-1).i16(3).i8(0).bytes());
  ASSERT_TRUE(GameCanvas::panel);
  const auto& flags = GameCanvas::panel->vFlag;
  ASSERT_EQ(flags.size(), 3);
  ASSERT_TRUE(flags.elementAt(0));
  EXPECT_EQ(flags.elementAt(0)->template_->id, 1);
  ASSERT_EQ(flags.elementAt(0)->itemOption.size(), 1u);
  EXPECT_FALSE(flags.elementAt(1));
  dispatch(Cmd::CHANGE_FLAG, P().i8(0).i8(0).bytes());
  EXPECT_EQ(GameCanvas::panel->vFlag.size(), 0) << "the old list is emptied";
  dispatch(Cmd::CHANGE_FLAG, P().i8(5).bytes());
}

TEST_F(SecondHandler, FollowingPets) {
  const auto c = other(5);
  dispatch(Cmd::STATUS_PET, P().i32(5).i8(1).i16(900).i8(1).i8(3).i8(0).i8(1).i8(2).i16(24).i16(30).bytes());
  ASSERT_TRUE(c->petFollow);
  EXPECT_EQ(c->petFollow->imgId, 900);
  EXPECT_EQ(c->petFollow->frames, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(c->petFollow->fW, 24);
  EXPECT_EQ(c->petFollow->fH, 30);
  dispatch(Cmd::STATUS_PET, P().i32(kMe).i8(1).i16(901).i8(0).bytes());
  ASSERT_TRUE(me().petFollow);
  EXPECT_TRUE(me().petFollow->frames.empty());
  dispatch(Cmd::STATUS_PET, P().i32(5).i8(0).bytes());
  EXPECT_FALSE(c->petFollow);
  EXPECT_TRUE(me().petFollow);
  dispatch(Cmd::STATUS_PET, P().i32(99).i8(1).i16(900).i8(0).bytes());
}

TEST_F(SecondHandler, PlacedEffectsAndPositions) {
  dispatch(Cmd::SERVER_EFFECT, P().i8(2).i8(3).i8(200).i16(400).i16(260).i16(12).bytes());
  ASSERT_EQ(EffecMn::vEff.size(), 1);
  const auto e = EffecMn::vEff.elementAt(0);
  EXPECT_EQ(e->effId, 200) << "the id is unsigned";
  EXPECT_EQ(e->x, 400);
  EXPECT_EQ(e->layer, 3);
  EXPECT_EQ(e->loop, 2);
  EXPECT_EQ(e->tLoopCount, 12);

  const auto c = other(5);
  dispatch(Cmd::SET_POS, P().i32(5).i16(330).i16(220).i8(1).bytes());
  EXPECT_TRUE(c->isSetPos);
  EXPECT_EQ(c->xPos, 330);
  EXPECT_EQ(c->yPos, 220);
  EXPECT_EQ(c->typePos, 1);
  dispatch(Cmd::SET_POS, P().i32(99).i16(1).i16(1).i8(0).bytes());
}

TEST_F(SecondHandler, TheNumberDraw) {
  dispatch(Cmd::QUAYSO, P().i8(1).i8(0).utf("12345").utf("Kết quả").utf("45").bytes());
  EXPECT_EQ(GameScr::gI().winNumber, "12345");
  EXPECT_EQ(GameScr::gI().strWinNumber, "Kết quả");
  EXPECT_EQ(GameScr::gI().yourNumber, "45");
  EXPECT_TRUE(GameScr::gI().isPaintLottery);
}

struct Malformed {
  const char* what;
  int8_t command;
  Bytes payload;
};

// Each is logged as the handler's error; the next message is dispatched as
// usual.
TEST_F(SecondHandler, ShortOrBadPayloadsAreLoggedAndLeaveTheDispatcherRunning) {
  other(5);
  npc(7);
  const Malformed cases[] = {
      {"empty", Cmd::CHAR_EFFECT, {}},
      {"effect cut short", Cmd::CHAR_EFFECT, P().i8(1).i32(5).i16(60).bytes()},
      {"hold without its holder", Cmd::HOLD, P().i8(1).i8(0).i8(32).i32(5).bytes()},
      {"stage count past the end", Cmd::DUAHAU, P().i16(7).i8(100).i16(1).bytes()},
      {"negative stage count", Cmd::DUAHAU, P().i16(7).i8(-1).i8(0).i32(0).bytes()},
      {"negative skill count", Cmd::CHANGE_ONSKILL, P().i8(-3).bytes()},
      {"flag count past the end", Cmd::CHANGE_FLAG, P().i8(0).i8(50).i16(-1).bytes()},
      {"unknown flag template", Cmd::CHANGE_FLAG, P().i8(0).i8(1).i16(500).i8(0).bytes()},
      {"option count past the end", Cmd::CHANGE_FLAG, P().i8(0).i8(1).i16(1).i8(40).bytes()},
      {"pet frames past the end", Cmd::STATUS_PET, P().i32(5).i8(1).i16(1).i8(1).i8(90).bytes()},
      {"target count past the end", Cmd::BOSS_SKILL, P().i32(5).i8(1).i16(0).i16(0).i8(20).bytes()},
      {"power info cut short", Cmd::POWER_INFO, P().utf("x").i16(1).bytes()},
  };
  for (const auto& k : cases) {
    testsupport::LogCapture log;
    dispatch(k.command, k.payload);
    EXPECT_TRUE(log.contains("=====> Controller2 ")) << k.what << "\n" << log.all();
  }
  EXPECT_EQ(GameCanvas::panel ? GameCanvas::panel->vFlag.size() : 0, 0) << "a bad flag list shows nothing";
}

}  // namespace
}  // namespace dispatch
