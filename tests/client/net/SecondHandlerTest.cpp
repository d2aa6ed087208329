// The second handler's world commands against the scripted server: states
// and effects on characters, monsters and NPCs, the Gumo event, flags, pets,
// timed icons, placed effects, and what a short or bad payload does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/text/mResources.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/ClientInput.h"
#include "client/ui/TField.h"
#include "client/world/BachTuoc.h"
#include "client/world/BigBoss.h"
#include "client/world/BigBoss2.h"
#include "client/world/CrackBallScr.h"
#include "client/world/RadarScr.h"
#include "client/world/RegisterScreen.h"
#include "client/world/TransportScr.h"
#include "client/ui/Info.h"
#include "client/ui/panel/Panel.h"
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

// Id given to the own character in SetUp. A payload carrying 42 therefore aims at me(), while ids
// such as 5 aim at a character the test adds and 99 at nobody.
constexpr int32_t kMe = 42;

// Each test builds a payload field by field in the order the handler reads it, passes it to
// dispatch, then reads the game state directly. Much of that state is static and outlives a test,
// so both SetUp and TearDown clear the lists used here.
class SecondHandler : public MapFixture {
 protected:
  // The base fixture goes first and me() is touched only after it. The Gumo flags and percentages
  // start off or at zero, so a value found later comes from a message of the test.
  void SetUp() override {
    MapFixture::SetUp();
    me().charID = kMe;
    Char::vItemTime.removeAllElements();
    GameScr::vFlag.removeAllElements();
    GameScr::gumoEff = Npc::gumoEff = false;
    // Starts away from zero, so the Gumo test can tell a restart to 0 from a counter that was
    // never touched.
    GameScr::tGumoEff = 5;
    GameScr::percentGumo = GameScr::gumoPercent = 0;
  }
  // Drops the screens, panels and lists that these tests create, and only then lets the base
  // fixture take down what it built, the reverse of SetUp.
  void TearDown() override {
    Char::vItemTime.removeAllElements();
    GameScr::vFlag.removeAllElements();
    CrackBallScr::instance.reset();
    TransportScr::instance.reset();
    ClientInput::instance.reset();
    RadarScr::list.removeAllElements();
    RadarScr::listUse.removeAllElements();
    GameCanvas::registerScr.reset();
    GameCanvas::panel2.reset();
    MapFixture::TearDown();
  }
  // Sends one server message and runs the client until it has been handled. The ASSERT leaves only
  // this helper: a failed flush marks the test as failed, but the test body still goes on to its
  // next line.
  void dispatch(int8_t command, const Bytes& payload) {
    send(command, payload);
    ASSERT_TRUE(flush());
  }
  // Adds a character to the zone and returns the same shared object, so the test sees whatever the
  // handler writes to it. A handler looking for an id that was not added this way finds nobody,
  // which is how id 99 is used throughout.
  static std::shared_ptr<Char> other(int32_t id) {
    auto c = std::make_shared<Char>();
    c->charID = id;
    GameScr::vCharInMap.addElement(c);
    return c;
  }
  // Stored in the same list as ordinary characters, so only the object's type tells the two apart
  // when a boss skill names an id.
  static std::shared_ptr<Gumo> gumo(int32_t id) {
    auto c = std::make_shared<Gumo>();
    c->charID = id;
    GameScr::vCharInMap.addElement(c);
    return c;
  }
  // The index becomes the monster's mobId and not its position: mob(3) on an empty list sits at
  // position 0 and still has to be found as 3.
  static std::shared_ptr<Mob> mob(int index) {
    auto m = std::make_shared<Mob>();
    m->mobId = index;
    GameScr::vMob.addElement(m);
    return m;
  }
  // The template id fills two of the constructor's arguments. Messages name an NPC by this number,
  // so npc(7) answers to a payload that starts with the short 7.
  static std::shared_ptr<Npc> npc(int templateId) {
    auto n = std::make_shared<Npc>(templateId, 0, 100, 200, templateId, 0);
    GameScr::vNpc.addElement(n);
    return n;
  }
};

// The message for id 99 carries the value 1. Finding 40 and 70 afterwards shows that an unknown id
// changes neither the own character nor the other one.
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
  // Builds the message that hangs an effect: action 1, character, effect id, layer 2, loop count,
  // tLoopCount 15 and isStand 1. The loop count varies so that a replacement can be recognised: id
  // 60 is hung with 3 loops and again with 7, and one entry with 7 must remain.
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
  // Action 2 carries no effect id, as it empties the whole list of the character named. The own
  // character also wears effect 60 and must keep it.
  dispatch(Cmd::CHAR_EFFECT, P().i8(2).i32(5).bytes());
  EXPECT_EQ(c->vEffChar.size(), 0);
  EXPECT_EQ(me().vEffChar.size(), 1);
  dispatch(Cmd::CHAR_EFFECT, hang(99, 60, 1));  // not in the zone
}

// Ties an effect number of the HOLD command to the Char flag it drives. With ownOnly set, the flag
// may change on the own character alone, and a message naming somebody else must leave it as it
// was.
struct StateCase {
  int effect;
  // A pointer to member lets one loop read and write a different flag in each row, on whichever
  // character is the target.
  bool Char::*field;
  bool ownOnly;
};

// Runs each effect on character 5 and on the own character, first started and then ended. For
// effect 42 on character 5 neither message may act: stone stays false after the start, is forced
// to true, and is still true after the end.
TEST_F(SecondHandler, CharacterStatesStartAndEnd) {
  const StateCase cases[] = {
      {33, &Char::protectEff, false}, {39, &Char::huytSao, false}, {40, &Char::blindEff, false},
      {41, &Char::sleepEff, false},   {42, &Char::stone, true},
  };
  const auto c = other(5);
  for (const auto& k : cases) {
    for (const int32_t who : {int32_t{5}, kMe}) {
      Char& target = who == kMe ? me() : *c;
      // The first byte is 1 to start and 0 to end; the second is 0 for a character. The effect
      // number comes before the target's id.
      dispatch(Cmd::HOLD, P().i8(1).i8(0).i8(k.effect).i32(who).bytes());
      EXPECT_EQ(target.*k.field, !(k.ownOnly && who != kMe)) << k.effect << " on " << who;
      // Set by hand so that the end message has something to clear even where the start was
      // ignored. Without it, stone on character 5 would already be false and a wrongly applied end
      // would go unnoticed.
      target.*k.field = true;
      dispatch(Cmd::HOLD, P().i8(0).i8(0).i8(k.effect).i32(who).bytes());
      EXPECT_EQ(target.*k.field, k.ownOnly && who != kMe) << k.effect << " ended on " << who;
    }
  }
}

TEST_F(SecondHandler, HoldsOnCharactersAndMonsters) {
  const auto held = other(5);
  for (const int effect : {32, 34, 38}) {
    // These three effects carry a second id, the holder, after the held character. The message
    // that ends them names the held character only, so the handler has to reach the holder through
    // the link between the two and clear both sides.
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
  // With 1 as the second byte the target is a monster, whose id is a single byte placed before the
  // effect number. The holder's id still comes last.
  dispatch(Cmd::HOLD, P().i8(1).i8(1).i8(3).i8(32).i32(6).bytes());
  EXPECT_EQ(m->holdEffID, 32);
  EXPECT_EQ(holder->mobHold.lock(), m);
  dispatch(Cmd::HOLD, P().i8(0).i8(1).i8(3).i8(32).bytes());
  EXPECT_EQ(m->holdEffID, 0);
  // Effects 40 and 41 have no holder, so the payload stops after the effect number. Both can be
  // active on one monster at once.
  dispatch(Cmd::HOLD, P().i8(1).i8(1).i8(3).i8(40).bytes());
  dispatch(Cmd::HOLD, P().i8(1).i8(1).i8(3).i8(41).bytes());
  EXPECT_TRUE(m->blindEff);
  EXPECT_TRUE(m->sleepEff);
  dispatch(Cmd::HOLD, P().i8(0).i8(1).i8(3).i8(41).bytes());
  EXPECT_FALSE(m->sleepEff);
  dispatch(Cmd::HOLD, P().i8(1).i8(1).i8(9).i8(40).bytes());  // no monster 9

  // Several states are set by hand because action 2 names no effect: one message has to end the
  // flags and the hold of character 5 together.
  held->sleepEff = held->protectEff = true;
  held->holdEffID = 32;
  dispatch(Cmd::HOLD, P().i8(2).i8(0).i32(5).bytes());
  EXPECT_FALSE(held->sleepEff);
  EXPECT_FALSE(held->protectEff);
  EXPECT_EQ(held->holdEffID, 0);
}

TEST_F(SecondHandler, NpcGrowthStagesAndChat) {
  const auto n = npc(7);
  // The NPC's template id, a count of 3, that many shorts, the current stage 2 and 90 seconds. The
  // later message for NPC 8 brings one stage, so a list still three long shows it was not applied
  // to NPC 7.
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
  // The values 100 and 101 each switch on a different flag, the first on GameScr and the second on
  // Npc. A value such as 40 is taken as the percentage.
  dispatch(Cmd::GUMO, P().i8(100).bytes());
  EXPECT_TRUE(GameScr::gumoEff);
  EXPECT_FALSE(Npc::gumoEff);
  EXPECT_EQ(GameScr::tGumoEff, 0);
  EXPECT_EQ(GameScr::percentGumo, 100);
  // Cleared by hand, otherwise the flag left by value 100 would hide whether 101 sets it too.
  GameScr::gumoEff = false;
  dispatch(Cmd::GUMO, P().i8(101).bytes());
  EXPECT_FALSE(GameScr::gumoEff);
  EXPECT_TRUE(Npc::gumoEff);
  dispatch(Cmd::GUMO, P().i8(40).bytes());
  EXPECT_EQ(GameScr::percentGumo, 40);

  // The creature's id is negative, so it is found only if the id is read as a signed number.
  const auto g = gumo(-7);
  const auto c = other(5);
  // After the skill, its position and a count of 3 come pairs of character id and damage: 5 with
  // 900, 99 with 1, and the own character with 40. The damage of the absent 99 must still be read,
  // or the next pair would start at the wrong byte. Two targets remain.
  dispatch(Cmd::BOSS_SKILL, P().i32(-7).i8(2).i16(300).i16(250).i8(3).i32(5).i32(900).i32(99).i32(1).i32(kMe)
                                .i32(40).bytes());
  EXPECT_EQ(g->skill, 2);
  EXPECT_EQ(g->skillX, 300);
  ASSERT_EQ(g->skillTargets.size(), 2u) << "a character not in the zone is left out";
  EXPECT_EQ(g->skillTargets[0].c.lock(), c);
  EXPECT_EQ(g->skillTargets[0].damage, 900);
  dispatch(Cmd::BOSS_SKILL, P().i32(5).i8(2).i16(1).i16(1).i8(0).bytes());  // not a Gumo creature

  // Actions 1 and 2 both hold a character and bring its position. Action 3 instead carries a
  // percentage, then the creature and the character linked to it as eaten. Action 0 frees only the
  // character it names, so the own character stays held at the end.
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

// An icon id that is already listed restarts its entry in place; a new id is appended. The order
// of the list therefore stays 14, 20 after the third message.
TEST_F(SecondHandler, TimedIconsRestartOrJoin) {
  dispatch(Cmd::ITEM_TIME, P().i16(14).i16(30).bytes());
  dispatch(Cmd::ITEM_TIME, P().i16(20).i16(90).bytes());
  ASSERT_EQ(Char::vItemTime.size(), 2);
  // Wound down by hand, so that 45 afterwards can only come from a restart of the existing entry.
  Char::vItemTime.elementAt(0)->coutTime = 3;
  dispatch(Cmd::ITEM_TIME, P().i16(14).i16(45).bytes());
  ASSERT_EQ(Char::vItemTime.size(), 2);
  EXPECT_EQ(Char::vItemTime.elementAt(0)->coutTime, 45);
  EXPECT_EQ(Char::vItemTime.elementAt(0)->time, 45);
  // 90 seconds hold one whole minute.
  EXPECT_EQ(Char::vItemTime.elementAt(1)->minute, 1);
}

TEST_F(SecondHandler, PkFlags) {
  const auto c = other(5);
  // Flag 3 has a known picture and flag 4 has none, which covers both outcomes of the lookup: 77
  // is found for character 5, and the own character gets -1.
  GameScr::vFlag.addElement(std::make_shared<PKFlag>(3, 77));
  dispatch(Cmd::CHANGE_FLAG, P().i8(1).i32(5).i8(3).bytes());
  EXPECT_EQ(c->cFlag, 3);
  EXPECT_EQ(c->flagImage, 77);
  dispatch(Cmd::CHANGE_FLAG, P().i8(1).i32(kMe).i8(4).bytes());
  EXPECT_EQ(me().cFlag, 4);
  EXPECT_EQ(me().flagImage, -1) << "a flag without a known picture";
  // Action 2 delivers the picture of a flag. It is stored, which takes the list from one entry to
  // two, and also handed to characters already wearing the flag: the own character goes from -1 to
  // 88 without a new flag message.
  dispatch(Cmd::CHANGE_FLAG, P().i8(2).i8(4).i16(88).bytes());
  EXPECT_EQ(me().flagImage, 88);
  EXPECT_EQ(GameScr::vFlag.size(), 2);

  // Action 0 lists three flags: template 1 with one option, an empty slot, and template 3 without
  // options. The -1 of the empty slot is followed at once by the next template id, with no option
  // count, and it keeps its place in the list so the positions after it do not shift.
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
  // After the picture 900, a 1 announces frames: a count of 3, the frames 0, 1 and 2, then the two
  // sizes 24 and 30. With 0 in that place, as in the next message, the payload ends there and the
  // frame list stays empty.
  dispatch(Cmd::STATUS_PET, P().i32(5).i8(1).i16(900).i8(1).i8(3).i8(0).i8(1).i8(2).i16(24).i16(30).bytes());
  ASSERT_TRUE(c->petFollow);
  EXPECT_EQ(c->petFollow->imgId, 900);
  EXPECT_EQ(c->petFollow->frames, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(c->petFollow->fW, 24);
  EXPECT_EQ(c->petFollow->fH, 30);
  dispatch(Cmd::STATUS_PET, P().i32(kMe).i8(1).i16(901).i8(0).bytes());
  ASSERT_TRUE(me().petFollow);
  EXPECT_TRUE(me().petFollow->frames.empty());
  // A 0 after the id takes the pet away from that character alone, so the own one must survive.
  dispatch(Cmd::STATUS_PET, P().i32(5).i8(0).bytes());
  EXPECT_FALSE(c->petFollow);
  EXPECT_TRUE(me().petFollow);
  dispatch(Cmd::STATUS_PET, P().i32(99).i8(1).i16(900).i8(0).bytes());
}

TEST_F(SecondHandler, PlacedEffectsAndPositions) {
  // The payload starts with the loop count and the layer, and the effect id comes third. The byte
  // for 200 would read as -56 if it were taken as signed.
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

TEST_F(SecondHandler, TheServersInputFormTakesItsFieldsTypes) {
  // Opened beforehand so the test can see that the arriving form closes the chat field.
  ChatTextField::gI().isShow = true;
  dispatch(Cmd::CLIENT_INPUT, P().utf("Nhập mã").i8(4).utf("Số").i8(0).utf("Tên").i8(1).utf("Mật khẩu").i8(2).utf("Khác")
                                  .i8(7).bytes());
  EXPECT_FALSE(ChatTextField::gI().isShow);
  const ClientInput& form = ClientInput::gI();
  EXPECT_EQ(form.title, "Nhập mã");
  ASSERT_EQ(form.tf.size(), 4u);
  // Types 0, 1 and 2 each select an input type. Type 7 selects none, so that field must keep
  // whatever a new TField starts with; a fresh one is built here for comparison, so the default is
  // not written down a second time.
  const int types[] = {TField::INPUT_TYPE_NUMERIC, TField::INPUT_TYPE_ANY, TField::INPUT_TYPE_PASSWORD,
                       TField().inputType};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(form.tf[i]->inputType, types[i]) << i;
  EXPECT_EQ(form.tf[2]->name, "Mật khẩu");
  // A form without fields is valid and replaces the former four with an empty list.
  dispatch(Cmd::CLIENT_INPUT, P().utf("x").i8(0).bytes());
  EXPECT_TRUE(ClientInput::gI().tf.empty());
}

TEST_F(SecondHandler, TransportLuckyDrawAndThePersonalFormAreShown) {
  dispatch(Cmd::TRANSPORT, P().i16(30).i8(1).bytes());
  ASSERT_TRUE(TransportScr::instance);
  EXPECT_EQ(GameCanvas::currentScreen, TransportScr::instance);
  EXPECT_EQ(TransportScr::gI().maxTime, 30);
  EXPECT_EQ(TransportScr::gI().time, 0);
  EXPECT_EQ(TransportScr::gI().type, 1);
  EXPECT_GT(TransportScr::gI().last, 0);

  // Sub-command 0 opens the draw: a count and that many pictures, then price type, price and
  // ticket. Sub-command 1 brings a count and the ids won, and moves the step from 0 to 3.
  dispatch(Cmd::LUCKY_ROUND, P().i8(0).i8(3).i16(500).i16(501).i16(502).i8(1).i32(10000).i16(820).bytes());
  // The reference is kept for the later messages, so the result must arrive in this same screen
  // object; the checks below would not see it in a new one.
  CrackBallScr& draw = CrackBallScr::gI();
  EXPECT_EQ(GameCanvas::currentScreen, CrackBallScr::instance);
  ASSERT_EQ(draw.listBall.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(draw.listBall[static_cast<size_t>(i)].idImg, 500 + i);
  EXPECT_EQ(draw.typePrice, 1);
  EXPECT_EQ(draw.price, 10000);
  EXPECT_EQ(draw.idTicket, 820);
  EXPECT_EQ(draw.step, 0);
  dispatch(Cmd::LUCKY_ROUND, P().i8(1).i8(2).i16(501).i16(502).bytes());
  EXPECT_EQ(draw.idItem, (std::vector<int16_t>{501, 502}));
  EXPECT_EQ(draw.step, 3);
  dispatch(Cmd::LUCKY_ROUND, P().i8(5).bytes());
  EXPECT_EQ(draw.step, 3) << "other sub-commands are ignored";

  // The form is removed and a waiting dialog opened first, so that the new form and the closed
  // dialog are both the work of the next message.
  GameCanvas::registerScr.reset();
  GameCanvas::startOKDlg("wait");
  dispatch(Cmd::USER_INFO, P().i8(1).bytes());
  EXPECT_FALSE(GameCanvas::currentDialog);
  ASSERT_TRUE(GameCanvas::registerScr);
  EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::registerScr);
  // Held to compare identity. The current screen is then cleared, and the second message has to
  // bring back this very object instead of building another.
  const auto first = GameCanvas::registerScr;
  EXPECT_EQ(first->haveName, 1);
  GameCanvas::currentScreen.reset();
  dispatch(Cmd::USER_INFO, P().i8(0).bytes());
  EXPECT_EQ(GameCanvas::registerScr, first) << "the first form is kept";
  EXPECT_EQ(GameCanvas::currentScreen, first) << "and shown again";
}

// Logged with the command; the screen on show stays.
TEST_F(SecondHandler, AShortInterludeCommandChangesNoScreen) {
  struct Case {
    const char* what;
    int8_t command;
    Bytes payload;
  };
  // Each payload ends just before something the handler still needs. For example, the draw without
  // its ticket has one prize, a price type and the price 5, but lacks the last short. All fields
  // must be read before any screen is shown.
  const Case cases[] = {
      {"transport without its type", Cmd::TRANSPORT, P().i16(30).bytes()},
      {"empty transport", Cmd::TRANSPORT, {}},
      {"empty form request", Cmd::USER_INFO, {}},
      {"empty draw", Cmd::LUCKY_ROUND, {}},
      {"prizes past the end", Cmd::LUCKY_ROUND, P().i8(0).i8(4).i16(1).i16(2).bytes()},
      {"result past the end", Cmd::LUCKY_ROUND, P().i8(1).i8(3).i16(1).bytes()},
      {"draw without its ticket", Cmd::LUCKY_ROUND, P().i8(0).i8(1).i16(1).i8(0).i32(5).bytes()},
  };
  const auto shown = std::make_shared<mScreen>();
  for (const auto& k : cases) {
    // Put on show again for each case, so a screen changed by one case cannot spoil the check of
    // the next.
    shown->switchToMe();
    testsupport::LogCapture log;
    dispatch(k.command, k.payload);
    EXPECT_EQ(GameCanvas::currentScreen, shown) << k.what;
    EXPECT_TRUE(log.contains("(command " + std::to_string(k.command) + ")")) << k.what << "\n" << log.all();
  }
  EXPECT_FALSE(GameCanvas::registerScr);
  // The result is looked at only when a draw screen exists; its absence is accepted as well.
  EXPECT_TRUE(!CrackBallScr::instance || CrackBallScr::gI().idItem.empty()) << "no result was taken";
}

TEST_F(SecondHandler, AConsignmentPageBecomesTheTabsShopList) {
  // The page counters are written to both panels, so the second must exist as well for its counter
  // to be checked.
  GameCanvas::panel2 = std::make_shared<Panel>();
  // The main panel shows another page, whose list must stay.
  GameCanvas::panel = std::make_shared<Panel>();
  GameCanvas::panel->type = Panel::TYPE_MAIN;
  GameCanvas::panel->currentListLength = 6;
  GameCanvas::panel->cmy = 40;
  P page;
  // Tab 4, current page 2, 7 pages in all, and 3 records to follow.
  page.i8(4).i8(2).i8(7).i8(3);
  // Template, item id, the two prices, buy type, quantity, a byte for an own offer, an option
  // count with its options, and a last byte that tells whether four more shorts follow. It is 0
  // here and 1 in the third record, which goes on with 10 to 13.
  page.i16(1).i16(900).i32(5000).i32(0).i8(0).i32(3).i8(1).i8(1).i8(6).i16(20).i8(0);  // own, one option
  // An empty slot is only this short. It keeps its position, so the next record lands at index 2
  // and index 1 stays null.
  page.i16(-1);
  page.i16(3).i16(901).i32(0).i32(80).i8(1).i32(1).i8(0).i8(0).i8(1).i16(10).i16(11).i16(12).i16(13);
  dispatch(Cmd::KIGUI, page.bytes());
  const auto& shops = me().arrItemShop;
  // Tab 4 needs a list of at least five tabs before it can be indexed.
  ASSERT_GE(shops.size(), 5u);
  const auto& tab = shops[4];
  ASSERT_EQ(tab.size(), 3u);
  ASSERT_TRUE(tab[0]);
  EXPECT_EQ(tab[0]->itemId, 900);
  EXPECT_EQ(tab[0]->buyCoin, 5000);
  EXPECT_EQ(tab[0]->quantity, 3);
  EXPECT_TRUE(tab[0]->isMe);
  EXPECT_EQ(tab[0]->itemOption.size(), 1u);
  EXPECT_FALSE(tab[1]);
  ASSERT_TRUE(tab[2]);
  EXPECT_EQ(tab[2]->buyGold, 80);
  EXPECT_EQ(tab[2]->buyType, 1);
  EXPECT_FALSE(tab[2]->isMe);
  EXPECT_EQ(tab[2]->headTemp, 10);
  EXPECT_EQ(tab[2]->bagTemp, 13);
  EXPECT_EQ(Panel::strWantToBuy, mResources::say_wat_do_u_want_to_buy);
  ASSERT_TRUE(GameCanvas::panel);
  EXPECT_EQ(GameCanvas::panel->shopPage(4), 2);
  EXPECT_EQ(GameCanvas::panel->shopPages(4), 7);
  EXPECT_EQ(GameCanvas::panel2->shopPages(4), 7);
  EXPECT_EQ(GameCanvas::panel->shopPages(0), 1) << "the other tabs keep their own counters";
  EXPECT_EQ(GameCanvas::panel->currentListLength, 6) << "the page shown is not a shop";
  EXPECT_EQ(GameCanvas::panel->cmy, 40);
}

TEST_F(SecondHandler, OneItemOfTheBodyOrTheBagIsReplaced) {
  // The sizes set the valid slots: 0 to 2 on the body, 0 and 1 in the bag. The refused records
  // below are chosen against these limits.
  me().arrItemBody.assign(3, nullptr);
  me().arrItemBag.assign(2, nullptr);
  // List 0 is the body and 1 the bag. With template -1 the record ends right there and empties the
  // slot; otherwise quantity, two texts and one option follow.
  const auto record = [](int list, int slot, int templateId) {
    P p;
    p.i8(list).i8(slot).i16(templateId);
    if (templateId != -1) p.i32(9).utf("info").utf("content").i8(1).i8(4).i16(70);
    return p.bytes();
  };
  dispatch(Cmd::REFRESH_ITEM, record(0, 2, 1));
  ASSERT_TRUE(me().arrItemBody[2]);
  EXPECT_EQ(me().arrItemBody[2]->template_->id, 1);
  EXPECT_EQ(me().arrItemBody[2]->quantity, 9);
  EXPECT_EQ(me().arrItemBody[2]->content, "content");
  dispatch(Cmd::REFRESH_ITEM, record(1, 1, 3));
  ASSERT_TRUE(me().arrItemBag[1]);
  EXPECT_EQ(me().arrItemBag[1]->indexUI, 1);
  dispatch(Cmd::REFRESH_ITEM, record(1, 1, -1));
  EXPECT_FALSE(me().arrItemBag[1]);

  // Slot 2 lies just past a bag of two, slot -1 lies before the body, and list 2 does not exist.
  // Each is logged, and the bag must not grow to make room.
  for (const auto& bad : {record(1, 2, 3), record(0, -1, 1), record(2, 0, 1)}) {
    testsupport::LogCapture log;
    dispatch(Cmd::REFRESH_ITEM, bad);
    EXPECT_TRUE(log.contains("=====> Controller2 ")) << log.all();
  }
  EXPECT_EQ(me().arrItemBag.size(), 2u);
}

TEST_F(SecondHandler, TheFirstLargeBossActions) {
  const auto boss = std::make_shared<BigBoss>();
  boss->mobId = 0;
  boss->x = boss->xFirst = 500;
  boss->y = boss->yFirst = 300;
  // An ordinary monster is put in the list ahead of the boss. The command carries no monster id,
  // so the handler has to pick the boss by its type.
  mob(1);
  GameScr::vMob.addElement(boss);
  const auto c = other(5);

  // The attacks that carry targets: a count of 2, then id and damage pairs, of which the absent 99
  // is dropped. The same boss takes all four, so a size of 1 each time also shows that targets are
  // replaced and do not pile up.
  for (const int attack : {0, 1, 2, 4}) {
    dispatch(Cmd::BIG_BOSS, P().i8(attack).i8(2).i32(5).i32(70).i32(99).i32(1).bytes());
    EXPECT_EQ(boss->bossAction, attack);
    ASSERT_EQ(boss->bossTargets.size(), 1u) << attack;
    EXPECT_EQ(boss->bossTargets[0].c.lock(), c);
    EXPECT_EQ(boss->bossTargets[0].damage, 70);
  }
  // Action 7 brings no targets and must clear those left by the last attack.
  dispatch(Cmd::BIG_BOSS, P().i8(7).bytes());
  EXPECT_EQ(boss->bossAction, 7);
  EXPECT_TRUE(boss->bossTargets.empty());
  dispatch(Cmd::BIG_BOSS, P().i8(6).i16(420).i16(280).bytes());
  EXPECT_EQ(boss->x, 420);
  EXPECT_EQ(boss->y, 280);
  EXPECT_EQ(boss->xFirst, 500) << "a new place is not its first";
  // Unlike action 6, which moves the boss at once and leaves its first place alone, action 3 sets
  // a destination and also makes it the new first place.
  dispatch(Cmd::BIG_BOSS, P().i8(3).i16(600).i16(200).bytes());
  EXPECT_EQ(boss->xTo, 600);
  EXPECT_EQ(boss->yTo, 200);
  EXPECT_EQ(boss->xFirst, 600);
  // Cleared so that action 9, which carries no position, can be seen restoring the destination
  // from the stored first place: 600 and 200.
  boss->xTo = boss->yTo = 0;
  dispatch(Cmd::BIG_BOSS, P().i8(9).bytes());
  EXPECT_EQ(boss->xTo, 600);
  EXPECT_EQ(boss->yTo, 200);
  dispatch(Cmd::BIG_BOSS, P().i8(5).bytes());
  EXPECT_TRUE(boss->haftBody);
  EXPECT_EQ(boss->status, 2);
  dispatch(Cmd::BIG_BOSS, P().i8(12).bytes());
  EXPECT_EQ(boss->bossAction, 5) << "an action past 9 does nothing";
}

// One command serves both creatures and does not name which is meant; the action number decides.
// Here 6 goes to the second boss, 7 and 8 to the octopus, and each must leave the other's action
// as it was.
TEST_F(SecondHandler, TheSecondLargeBossAndTheOctopus) {
  const auto boss2 = std::make_shared<BigBoss2>();
  const auto octopus = std::make_shared<BachTuoc>();
  boss2->mobId = 1;
  octopus->mobId = 2;
  GameScr::vMob.addElement(boss2);
  GameScr::vMob.addElement(octopus);
  other(5);
  dispatch(Cmd::BIG_BOSS_2, P().i8(6).i8(1).i32(5).i32(30).bytes());
  EXPECT_EQ(boss2->bossAction, 6);
  EXPECT_EQ(boss2->bossTargets.size(), 1u);
  EXPECT_EQ(octopus->bossAction, -1);
  dispatch(Cmd::BIG_BOSS_2, P().i8(7).i16(350).bytes());
  EXPECT_EQ(octopus->bossAction, 7);
  EXPECT_EQ(octopus->xTo, 350);
  dispatch(Cmd::BIG_BOSS_2, P().i8(8).i8(1).i32(5).i32(40).bytes());
  EXPECT_EQ(octopus->bossAction, 8);
  ASSERT_EQ(octopus->bossTargets.size(), 1u);
  EXPECT_EQ(octopus->bossTargets[0].damage, 40);
  EXPECT_EQ(boss2->bossAction, 6);

  // With no monster left, both commands still have to be handled; the flush inside dispatch is the
  // check.
  GameScr::vMob.removeAllElements();
  dispatch(Cmd::BIG_BOSS_2, P().i8(1).i8(1).i32(5).i32(30).bytes());  // no boss in the zone
  dispatch(Cmd::BIG_BOSS, P().i8(6).i16(1).i16(1).bytes());
}

TEST_F(SecondHandler, RadarCards) {
  // Appends one card to the list payload. Only id, level and use vary; the picture is the id plus
  // 100, so card 1 shows 101, and each record ends with a single option whose param is 15 and
  // activeCard 1.
  const auto card = [](P& p, int id, int level, bool use) {
    p.i16(id).i16(id + 100).i8(2).i8(1).i8(5).i8(0).i16(3).i16(4).i16(5).i16(6).utf("card" + std::to_string(id))
        .utf("info").i8(level).i8(use ? 1 : 0).i8(1).i8(7).i16(15).i8(1);
  };
  P list;
  list.i8(0).i16(3);
  card(list, 1, 1, true);
  card(list, 2, 0, false);
  card(list, 3, 2, true);
  dispatch(Cmd::RADA_CARD, list.bytes());
  ASSERT_EQ(RadarScr::list.size(), 3);
  const auto c1 = RadarScr::find(1);
  ASSERT_TRUE(c1);
  EXPECT_EQ(c1->idIcon, 101);
  EXPECT_EQ(c1->max_amount, 5);
  EXPECT_EQ(c1->body, 5);
  EXPECT_EQ(c1->name, "card1");
  ASSERT_EQ(c1->itemOption.size(), 1u);
  EXPECT_EQ(c1->itemOption[0]->param, 15);
  EXPECT_EQ(c1->itemOption[0]->activeCard, 1);
  // Cards 1 and 3 arrive in use and card 2 does not, hence two.
  EXPECT_EQ(RadarScr::listUse.size(), 2);
  EXPECT_EQ(RadarScr::num, 2);

  dispatch(Cmd::RADA_CARD, P().i8(1).i16(2).i8(1).bytes());
  EXPECT_EQ(RadarScr::listUse.size(), 3);
  dispatch(Cmd::RADA_CARD, P().i8(2).i16(2).i8(1).bytes());
  EXPECT_EQ(RadarScr::num, 3);
  // Sub-command 3 sets how many of a card are owned and its maximum, here 4 and 9 for card 3. The
  // same message for the unknown card 77 has nothing to change.
  dispatch(Cmd::RADA_CARD, P().i8(3).i16(3).i8(4).i8(9).bytes());
  EXPECT_EQ(RadarScr::find(3)->amount, 4);
  EXPECT_EQ(RadarScr::find(3)->max_amount, 9);
  dispatch(Cmd::RADA_CARD, P().i8(3).i16(77).i8(4).i8(9).bytes());  // no such card

  const auto c = other(5);
  // Sub-command 4 names a character, not a card.
  dispatch(Cmd::RADA_CARD, P().i8(4).i32(5).i16(12).i8(3).bytes());
  EXPECT_EQ(c->idAuraEff, 12);
  EXPECT_EQ(c->idEff_Set_Item, 3);
}

struct Malformed {
  const char* what;
  int8_t command;
  Bytes payload;
};

// Each is logged as the handler's error; the next message is dispatched as
// usual.
TEST_F(SecondHandler, ShortOrBadPayloadsAreLoggedAndLeaveTheDispatcherRunning) {
  // Character 5 and NPC 7 exist so that cases naming them get past the lookup and reach the
  // missing data.
  other(5);
  npc(7);
  // Most rows claim more than they hold: 100 stages with one short behind them, or 50 flags with a
  // single empty slot. Others have a negative count or tab, or a template id, 500, that is not
  // known.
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
      {"field count past the end", Cmd::CLIENT_INPUT, P().utf("t").i8(9).utf("a").i8(0).bytes()},
      {"prize count past the end", Cmd::LUCKY_ROUND, P().i8(0).i8(60).i16(1).bytes()},
      {"draw cut short", Cmd::LUCKY_ROUND, P().i8(0).i8(1).i16(1).i8(0).bytes()},
      {"consignment count past the end", Cmd::KIGUI, P().i8(0).i8(0).i8(1).i8(200).i16(-1).bytes()},
      {"negative consignment tab", Cmd::KIGUI, P().i8(-1).i8(0).i8(1).i8(0).bytes()},
      {"boss targets past the end", Cmd::BIG_BOSS, P().i8(0).i8(30).i32(5).bytes()},
      {"card count past the end", Cmd::RADA_CARD, P().i8(0).i16(500).i16(1).bytes()},
  };
  for (const auto& k : cases) {
    // A fresh capture for each case, so an error logged by an earlier one cannot satisfy this
    // check.
    testsupport::LogCapture log;
    dispatch(k.command, k.payload);
    EXPECT_TRUE(log.contains("=====> Controller2 ")) << k.what << "\n" << log.all();
  }
  // The panel may not exist at this point, which counts as an empty list.
  EXPECT_EQ(GameCanvas::panel ? GameCanvas::panel->vFlag.size() : 0, 0) << "a bad flag list shows nothing";
}

}  // namespace
}  // namespace dispatch
