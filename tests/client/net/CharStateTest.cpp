// The own character's state and the other characters of the map against the
// scripted server: the full load with its item lists, points, money,
// experience, tasks, and the characters that come, move, change and leave.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mFont.h"
#include "client/world/CreateCharScr.h"
#include "client/world/Effect.h"
#include "client/world/Gumo.h"
#include "client/world/Item.h"
#include "client/world/MovePoint.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "client/world/Task.h"
#include "tests/client/net/MapFixture.h"
#include "tests/support/LogCapture.h"

namespace dispatch {
namespace {

using namespace CLIENT_NS;
using testsupport::ItemSpec;
using testsupport::OwnCharSpec;
using testsupport::PlayerSpec;
using P = testsupport::PayloadWriter;

// Feeds server messages to the client and checks the state they leave in the own character, the
// zone's characters, the panel and the flying texts. A test writes a payload by hand or from a
// spec, passes it to the fixture's dispatch, which sends and flushes it, and then reads me(),
// GameScr::vCharInMap or static fields. Sub-commands go through sub, which puts their byte in
// front of a SUB_COMMAND payload. Much of the state is static and shared between tests, and within
// a test later messages often build on what earlier ones left, so the order of the steps matters.
Bytes sub(int8_t command, const Bytes& rest) { return P().i8(command).raw(rest).bytes(); }
// Describes one slot for the payload writers. The tests lean on a few template ids: 0 is a shirt
// (part 10), 1 trousers (part 11), 2 a bean, 3 a back item, -1 an empty slot and 77 an id without
// a template.
ItemSpec item(int templateId, int quantity = 1) {
  ItemSpec it;
  it.templateId = templateId;
  it.quantity = quantity;
  return it;
}

// Adds a fresh panel and three known skills to MapFixture. The panel, the skill table and the
// chosen template id are static and outlive a test, so SetUp puts them in a known state first.
class CharState : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    GameCanvas::panel = std::make_shared<Panel>();
    Skills::skills.clear();
    // -1 matches neither template below, so no skill counts as the chosen one until a test sets an
    // id.
    Char::skillTemplateId = -1;
    // Template 0, an attack of up to 7 points with levels 10 (point 1) and
    // 11 (point 2); template 1, a revive (not for fights), level 12.
    for (int t = 0; t < 2; ++t) {
      auto tmpl = std::make_shared<SkillTemplate>();
      tmpl->id = static_cast<int8_t>(t);
      tmpl->name = t == 0 ? "Chưởng" : "Hồi sinh";
      tmpl->type = t == 0 ? 1 : 4;
      tmpl->maxPoint = 7;
      templates.push_back(tmpl);
    }
    // Skills 10 and 11 share template 0, which makes 11 (point 2) the next level of 10; 12 gets
    // template 1. Other ids, such as 99, stay unknown.
    for (int id : {10, 11, 12}) {
      auto s = std::make_shared<Skill>();
      s->skillId = static_cast<int16_t>(id);
      s->point = id == 11 ? 2 : 1;
      s->template_ = templates[id == 12 ? 1 : 0];
      Skills::add(s);
    }
  }
  void TearDown() override {
    Skills::skills.clear();
    GameCanvas::panel.reset();
    MapFixture::TearDown();
  }
  // Flushes before it returns, so the checks that follow can read what the message changed.
  // ASSERT_TRUE returns from this helper alone: after a failed flush the test counts as failed,
  // but its body goes on.
  void dispatch(int8_t command, const Bytes& payload) {
    send(command, payload);
    ASSERT_TRUE(flush());
  }
  // Looks the character up by id after the message, so a duplicate id gives the character that was
  // there before, and null means that none was added.
  std::shared_ptr<Char> addPlayer(PlayerSpec p) {
    dispatch(Cmd::PLAYER_ADD, p.bytes());
    return GameScr::findCharInMap(p.id);
  }
  // A full load with gender 1, which decides where the mascot goes and which captions are asked
  // for. Values that could be mixed up differ, such as 7 bound gems and 8 gems, so a swapped field
  // shows.
  static OwnCharSpec own() {
    OwnCharSpec o;
    o.id = 42;
    o.name = "Goku";
    o.gender = 1;
    o.head = 6;
    o.power = 1500;
    o.skills = {10, 12, 99};
    o.gold = 123456;
    o.boundGems = 7;
    o.gems = 8;
    o.body = {item(0), item(-1), item(1)};
    o.body[0].options = {{1, 300}};
    // Two stacks of beans around an empty slot: the bean count must be 5 + 7 = 12, and the second
    // stack must keep slot index 2 although slot 1 holds nothing.
    o.bag = {item(2, 5), item(-1), item(2, 7), item(3)};
    o.box = {item(-1), item(3, 2), item(-1)};
    o.headAvatars = {{6, 600}, {9, 900}};
    o.mascot = {11, 12, 13};
    o.aura = 3;
    o.hat = 5;
    return o;
  }

  // Holds each template at the index of its id, where SetUp looks it up for the skills, and keeps
  // both alive until the test ends.
  std::vector<std::shared_ptr<SkillTemplate>> templates;
};

TEST_F(CharState, TheFullLoadFillsTheOwnCharacterItsListsAndItsSkills) {
  // A character from before the load, so that the empty list checked below proves a removal.
  GameScr::vCharInMap.addElement(std::make_shared<Char>());
  // Drops the requests collected so far; the caption check at the end must see what this load
  // sends.
  requests();
  dispatch(Cmd::SUB_COMMAND, own().bytes());
  const Char& m = me();
  EXPECT_EQ(m.charID, 42);
  EXPECT_EQ(m.cName, "Goku");
  EXPECT_EQ(m.cgender, 1);
  EXPECT_EQ(m.head, 6);
  EXPECT_EQ(m.cPower, 1500);
  EXPECT_EQ(m.xu, 123456);
  EXPECT_EQ(m.xuStr, mSystem::numberTostring(123456));
  EXPECT_EQ(m.luong, 8);
  EXPECT_EQ(m.luongKhoa, 7);
  EXPECT_EQ(GameScr::vCharInMap.size(), 0) << "the zone's characters go";
  EXPECT_EQ(Controller::loadedChar.lock(), Char::myChar);

  // Skills: the unknown id is skipped; the revive is no fight skill.
  EXPECT_EQ(m.vSkill.size(), 2);
  // Of the loaded ids 10, 12 and 99, the first two are known, and 12 belongs to the template of
  // type 4. That leaves 10 as the one fight skill, and it also becomes the chosen one.
  ASSERT_EQ(m.vSkillFight.size(), 1);
  EXPECT_EQ(m.vSkillFight.elementAt(0)->skillId, 10);
  EXPECT_EQ(m.myskill->skillId, 10);

  // Worn items: the empty slot holds nothing and reads nothing more.
  ASSERT_EQ(m.arrItemBody.size(), 3u);
  EXPECT_FALSE(m.arrItemBody[1]);
  ASSERT_TRUE(m.arrItemBody[2]);
  EXPECT_EQ(m.arrItemBody[0]->itemOption.size(), 1u);
  EXPECT_EQ(m.arrItemBody[0]->itemOption[0]->param, 300);
  EXPECT_EQ(m.body, 10) << "the shirt's part";
  EXPECT_EQ(m.leg, 11) << "the trousers' part";

  // Bag: two beans of 5 and 7; box: one filled slot.
  ASSERT_EQ(m.arrItemBag.size(), 4u);
  EXPECT_EQ(GameScr::hpPotion, 12);
  EXPECT_EQ(m.arrItemBag[2]->indexUI, 2);
  EXPECT_EQ(m.arrItemBox.size(), 3u);
  // Counts filled slots, not pieces: the box holds one stack of 2 and gives 1.
  EXPECT_EQ(GameCanvas::panel->hasUse, 1);

  EXPECT_EQ(Char::idHead, (std::vector<int16_t>{6, 9}));
  EXPECT_EQ(Char::idAvatar, (std::vector<int16_t>{600, 900}));
  // The row is the own gender, 1 here; the zeroed row 0 shows that the mascot is not stored for
  // the other one.
  EXPECT_EQ(InfoMe::charId[1], (std::array<int, 3>{11, 12, 13}));
  EXPECT_EQ(InfoMe::charId[0], (std::array<int, 3>{}));
  EXPECT_EQ(m.idAuraEff, 3);
  EXPECT_EQ(m.idHat, 5);
  bool caption = false;
  for (const auto& f : requests()) caption = caption || (f.command == Cmd::UPDATE_CAPTION && f.payload == Bytes{1});
  EXPECT_TRUE(caption) << "the class captions of the own gender are asked for";
}

TEST_F(CharState, AnUnknownItemTemplateEndsTheLoadWithTheSlotsReadSoFar) {
  testsupport::LogCapture log;
  OwnCharSpec o = own();
  o.bag = {item(2, 5), item(77), item(2, 7)};
  dispatch(Cmd::SUB_COMMAND, o.bytes());
  EXPECT_TRUE(log.contains("Controller = ")) << log.all();
  // The list gets its announced size before its items are read, so it has 3 slots although reading
  // stops at the second.
  ASSERT_EQ(me().arrItemBag.size(), 3u);
  EXPECT_TRUE(me().arrItemBag[0]);
  EXPECT_FALSE(me().arrItemBag[2]);
  // Beans are counted while the slots are read: the 5 of slot 0 stay, and the 7 behind the unknown
  // item are not reached.
  EXPECT_EQ(GameScr::hpPotion, 5);
}

TEST_F(CharState, AFullLoadThatEndsEarlyStillLetsTheMapShow) {
  // Clears what a full load sets, so a value left by the setup cannot let the map show. The load
  // below breaks off in the bag, after the id was read, and must still count as loaded.
  Controller::loadedChar.reset();
  OwnCharSpec o = own();
  o.bag = {item(77)};
  dispatch(Cmd::SUB_COMMAND, o.bytes());
  EXPECT_EQ(me().charID, 42);
  send(Cmd::MAP_INFO, bareMap().mapInfo(0));
  ASSERT_TRUE(flush());
  EXPECT_EQ(GameCanvas::currentScreen, GameScr::instance);
}

// The first byte picks the layout: 0 is a whole list (slot count, then items), 2 is one slot
// (index, then quantity), and for the box 1 carries a flag. A slot's quantity is its new total,
// not a change: setting slot 2 from 7 to 3 takes the beans from 12 to 8.
TEST_F(CharState, BagAndBoxListsAndSlotQuantities) {
  P bag;
  bag.i8(0).i8(3);
  for (const ItemSpec& it : {item(2, 5), item(-1), item(2, 7)}) testsupport::writeItem(bag, it);
  dispatch(Cmd::BAG, bag.bytes());
  EXPECT_EQ(GameScr::hpPotion, 12);
  dispatch(Cmd::BAG, P().i8(2).i8(2).i32(3).bytes());
  EXPECT_EQ(me().arrItemBag[2]->quantity, 3);
  EXPECT_EQ(GameScr::hpPotion, 8) << "four beans eaten";
  dispatch(Cmd::BAG, P().i8(2).i8(0).i32(0).bytes());
  EXPECT_FALSE(me().arrItemBag[0]) << "a quantity of 0 empties the slot";
  // The bag has slots 0 to 2, so 9 lies past its end and -1 before its start; the index needs a
  // check on both sides.
  dispatch(Cmd::BAG, P().i8(2).i8(9).i32(1).bytes());
  dispatch(Cmd::BAG, P().i8(2).i8(-1).i32(1).bytes());
  EXPECT_EQ(me().arrItemBag.size(), 3u) << "slots outside the bag change nothing";

  P box;
  box.i8(0).i8(2);
  testsupport::writeItem(box, item(3, 4));
  testsupport::writeItem(box, item(3));
  dispatch(Cmd::BOX, box.bytes());
  EXPECT_EQ(GameCanvas::panel->hasUse, 2);
  dispatch(Cmd::BOX, P().i8(2).i8(1).i32(0).bytes());
  EXPECT_FALSE(me().arrItemBox[1]);
  dispatch(Cmd::BOX, P().i8(1).i8(1).bytes());
  EXPECT_TRUE(GameCanvas::panel->isBoxClan);
}

// A type 0 payload holds the head, the slot count and the items. The outfit is worked out from
// what is worn, with a default where nothing is: the back item gives 205, which is both the value
// of bag and the id its effect is found by.
TEST_F(CharState, WornItemsSetTheOutfitAndTheBackItemsEffect) {
  P body;
  body.i8(0).i16(9).i8(2);
  testsupport::writeItem(body, item(0));
  testsupport::writeItem(body, item(3));
  dispatch(Cmd::BODY, body.bytes());
  EXPECT_EQ(me().head, 9);
  EXPECT_EQ(me().body, 10);
  EXPECT_EQ(me().leg, CreateCharScr::defaultLeg[0]) << "no trousers: the default leg";
  EXPECT_EQ(me().bag, 205);
  EXPECT_TRUE(me().getEffById(205)) << "the back item's effect";
  dispatch(Cmd::BODY, P().i8(1).bytes());
  EXPECT_EQ(me().head, 9) << "only type 0 is read";
}

// One run of steps on the same character: the HP, maximum and money left by one step are the
// starting values of the next, so moving a step changes the numbers expected after it.
TEST_F(CharState, PointsMoneyExperienceAndTheOwnHp) {
  testsupport::PointsSpec p;
  p.hpFull = 500;
  p.hp = 420;
  p.mp = 90;
  p.speed = 6;
  p.potential = 99;
  dispatch(Cmd::ME_LOAD_POINT, p.bytes());
  EXPECT_EQ(me().cHPFull, 500);
  EXPECT_EQ(me().cHP, 420);
  EXPECT_EQ(me().cspeed, 6);
  EXPECT_EQ(me().cTiemNang, 99);
  EXPECT_EQ(GameScr::gI().dHP, 420);

  // 600 is above the old maximum of 500, so both values become 600. The text shows the difference,
  // 600 - 420 = 180.
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::ME_LOAD_HP, P().i32(600).bytes()));
  EXPECT_EQ(me().cHP, 600);
  EXPECT_EQ(me().cHPFull, 600) << "the maximum follows a larger value";
  EXPECT_EQ(GameScr::flyTextString[0], "+180");
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::ME_LOAD_HP, P().i32(550).bytes()));
  EXPECT_EQ(GameScr::gI().dHP, 550);

  me().statusMe = Char::A_DEAD;
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::ME_LOAD_MP, P().i32(5).bytes()));
  EXPECT_EQ(me().cMP, 90) << "no mana while dead";
  // The skill list is replaced even for a dead character; the refill is what depends on statusMe.
  // Sent again while standing, the same message lifts the HP from 550 to the maximum of 600.
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::ME_LOAD_SKILL, P().i8(1).i16(11).bytes()));
  EXPECT_EQ(me().cHP, 550) << "a dead character is not refilled";
  EXPECT_EQ(me().vSkill.size(), 1);
  me().statusMe = Char::A_STAND;
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::ME_LOAD_SKILL, P().i8(1).i16(11).bytes()));
  EXPECT_EQ(me().cHP, 600);

  me().xu = 100;
  // The amount goes onto xu and comes off yen, which may fall below zero.
  dispatch(Cmd::ME_CHANGE_COIN, P().i32(50).bytes());
  EXPECT_EQ(me().xu, 150);
  EXPECT_EQ(me().yen, -50);
  dispatch(Cmd::ME_UP_COIN_BAG, P().i32(25).bytes());
  EXPECT_EQ(me().xuStr, mSystem::numberTostring(175));
  // Carries new totals, not changes: xu drops from 175 to 9, and the 4 taken from the box next
  // make it 13.
  dispatch(Cmd::ITEM_BUY, P().i64(9).i32(8).i32(7).bytes());
  EXPECT_EQ(me().xu, 9);
  EXPECT_EQ(me().luongStr, mSystem::numberTostring(8));
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::BOX_COIN_OUT, P().i32(4).bytes()));
  EXPECT_EQ(me().xu, 13);
  EXPECT_EQ(me().xuInBox, -4);

  struct Exp {
    int type;
    int64_t power, potential;
  };
  // Both start at 0 and add up over the loop: type 0 raises the power, type 1 the potential, type
  // 2 both, which gives 10/0, 10/10 and 20/20.
  me().cPower = me().cTiemNang = 0;
  for (const Exp e : {Exp{0, 10, 0}, Exp{1, 10, 10}, Exp{2, 20, 20}}) {
    dispatch(Cmd::PLAYER_UP_EXP, P().i8(e.type).i32(10).bytes());
    EXPECT_EQ(me().cPower, e.power) << e.type;
    EXPECT_EQ(me().cTiemNang, e.potential) << e.type;
  }
}

// Numbers the server sends at the ends of their range combine without
// overflowing: sums hold at the limit, differences are shown whole.
TEST_F(CharState, NumbersAtTheEndsOfTheirRangeHoldThere) {
  // Static, so the lambdas below can use them without a capture; EXPECT_EQ takes its arguments by
  // reference, which would otherwise need one.
  static constexpr int32_t kMax = INT32_MAX, kMin = INT32_MIN;
  static constexpr int64_t kMax64 = INT64_MAX, kMin64 = INT64_MIN;
  struct Case {
    const char* what;
    std::function<void()> before;
    std::pair<int8_t, Bytes> message;
    std::function<void()> check;
  };
  // The differences of HP and MP are 2147483647 - (-2147483648) = 4294967295, too large for 32
  // bits, so they must be worked out in a wider type. The sums of money and experience stay at the
  // 64-bit limit instead of wrapping. The MP case also sets A_STAND, as a dead character takes no
  // mana.
  const Case cases[] = {
      {"HP from the lowest to the highest", [] { me().cHP = kMin; },
       {Cmd::SUB_COMMAND, sub(Cmd::ME_LOAD_HP, P().i32(kMax).bytes())},
       [] { EXPECT_EQ(GameScr::flyTextString[0], "+4294967295"); }},
      {"HP from the highest to the lowest", [] { me().cHP = kMax; },
       {Cmd::SUB_COMMAND, sub(Cmd::ME_LOAD_HP, P().i32(kMin).bytes())},
       [] { EXPECT_EQ(GameScr::flyTextString[0], "-4294967295"); }},
      {"MP from the lowest to the highest", [] { me().cMP = kMin, me().statusMe = Char::A_STAND; },
       {Cmd::SUB_COMMAND, sub(Cmd::ME_LOAD_MP, P().i32(kMax).bytes())},
       [] { EXPECT_EQ(GameScr::flyTextString[0], "+4294967295"); }},
      {"gold and the other coins", [] { me().xu = kMax64, me().yen = kMin64; },
       {Cmd::ME_CHANGE_COIN, P().i32(kMax).bytes()},
       [] {
         EXPECT_EQ(me().xu, kMax64);
         EXPECT_EQ(me().yen, kMin64);
       }},
      {"locked coins", [] { me().yen = kMax64; }, {Cmd::ME_UP_COIN_LOCK, P().i32(1).bytes()},
       [] { EXPECT_EQ(me().yen, kMax64); }},
      {"gold into the bag", [] { me().xu = kMin64; }, {Cmd::ME_UP_COIN_BAG, P().i32(kMin).bytes()},
       [] { EXPECT_EQ(me().xu, kMin64); }},
      {"gold out of the box", [] { me().xu = kMax64, me().xuInBox = kMin64; },
       {Cmd::SUB_COMMAND, sub(Cmd::BOX_COIN_OUT, P().i32(kMax).bytes())},
       [] {
         EXPECT_EQ(me().xu, kMax64);
         EXPECT_EQ(me().xuInBox, kMin64);
       }},
      {"experience", [] { me().cPower = me().cTiemNang = kMax64; }, {Cmd::PLAYER_UP_EXP, P().i8(2).i32(kMax).bytes()},
       [] {
         EXPECT_EQ(me().cPower, kMax64);
         EXPECT_EQ(me().cTiemNang, kMax64);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    // Marks the text slots as free, so that slot 0, which the checks read, gets the text of this
    // case.
    GameScr::flyTextState.fill(-1);
    dispatch(c.message.first, c.message.second);
    c.check();
  }
}

// A bag of beans counts them up to the largest number; a negative quantity
// is refused, in a list and for one slot.
TEST_F(CharState, BeanCountsHoldAtTheLimitAndNegativeQuantitiesAreRefused) {
  // Two full stacks would add up to 4294967294, so the count stays at INT32_MAX. The third item is
  // no bean; it gives slot 2 a quantity of 1 for the refusal below.
  P bag;
  bag.i8(0).i8(3);
  for (const ItemSpec& it : {item(2, INT32_MAX), item(2, INT32_MAX), item(3, 1)}) testsupport::writeItem(bag, it);
  dispatch(Cmd::BAG, bag.bytes());
  EXPECT_EQ(GameScr::hpPotion, INT32_MAX);

  testsupport::LogCapture log;
  dispatch(Cmd::BAG, P().i8(2).i8(2).i32(-5).bytes());
  EXPECT_EQ(me().arrItemBag[2]->quantity, 1);
  EXPECT_TRUE(log.contains("negative item quantity -5")) << log.all();
  dispatch(Cmd::BOX, P().i8(2).i8(0).i32(INT32_MIN).bytes());
  EXPECT_TRUE(log.contains("negative item quantity -2147483648"));

  P negative;
  negative.i8(0).i8(2);
  for (const ItemSpec& it : {item(3, 4), item(3, -1)}) testsupport::writeItem(negative, it);
  dispatch(Cmd::BAG, negative.bytes());
  ASSERT_EQ(me().arrItemBag.size(), 2u);
  EXPECT_EQ(me().arrItemBag[0]->quantity, 4) << "the slots read before stay";
  EXPECT_FALSE(me().arrItemBag[1]);
}

TEST_F(CharState, TheTaskItsNextStepAndItsCount) {
  P t;
  t.i16(3).i8(0).utf("Tìm ngọc").utf("Chi tiết").i8(2);
  t.utf("Bước 1").i8(5).i16(14).utf("Nói chuyện");
  t.utf("Bước 2").i8(7).i16(1).utf("Đánh quái");
  t.i16(0).i16(1).i16(10);
  dispatch(Cmd::TASK_GET, t.bytes());
  ASSERT_TRUE(me().taskMaint);
  // The reference is used after the later messages too, so they must change this task in place; a
  // replaced object would leave it dangling.
  const Task& task = *me().taskMaint;
  EXPECT_EQ(task.taskId, 3);
  EXPECT_EQ(task.name, "Tìm ngọc");
  EXPECT_EQ(task.subNames, (std::vector<std::string>{"Bước 1", "Bước 2"}));
  EXPECT_EQ(task.counts, (std::vector<int16_t>{1, 10}));
  EXPECT_EQ(GameScr::tasks, (std::vector<int8_t>{5, 7}));
  EXPECT_EQ(GameScr::mapTasks, (std::vector<int16_t>{14, 1}));
  dispatch(Cmd::TASK_UPDATE, P().i16(4).i16(120).i16(200).bytes());
  EXPECT_EQ(task.count, 4);
  EXPECT_EQ(me().x_hint, 120);
  // Has no payload: the client itself moves the index from 0 to 1 and starts the count again from
  // 0.
  dispatch(Cmd::TASK_NEXT, {});
  EXPECT_EQ(task.index, 1);
  EXPECT_EQ(task.count, 0);
}

TEST_F(CharState, ACharacterEntersAliveOrDeadAndWithItsMount) {
  PlayerSpec p;
  p.id = 5;
  p.name = "Bulma";
  p.x = 200;
  p.y = 264;
  p.mount = 350;
  const auto c = addPlayer(p);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->cName, "Bulma");
  EXPECT_EQ(c->cx, 200);
  EXPECT_EQ(c->xSd, 200);
  EXPECT_NE(c->statusMe, Char::A_DEAD) << "a character with HP is alive";
  EXPECT_TRUE(c->isHaveMount);
  EXPECT_TRUE(c->isMountVip);

  struct Mount {
    int id;
    bool has, vip;
    int idMount;
  };
  // Covers the kinds of mount id: 347 is a plain mount that leaves idMount at -1, -1 is no mount,
  // and 30001 is kept as idMount. The id of the character goes up each time, as a known id would
  // not be added.
  for (const Mount mt : {Mount{347, true, false, -1}, Mount{-1, false, false, -1}, Mount{30001, true, false, 30001}}) {
    p.id += 1;
    p.mount = mt.id;
    const auto d = addPlayer(p);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->isHaveMount, mt.has) << mt.id;
    EXPECT_EQ(d->isMountVip, mt.vip) << mt.id;
    EXPECT_EQ(d->idMount, mt.idMount) << mt.id;
  }

  p.id = 20;
  p.hp = 0;
  p.clanId = -2;
  const auto dead = addPlayer(p);
  EXPECT_EQ(dead->statusMe, Char::A_DEAD) << "no HP: dead";
  EXPECT_TRUE(dead->isCopy);

  // The clan id picks the kind of character: -2 gave a copy above, and -100 gives a Gumo. The HP
  // goes back to 10, since the spec still holds the 0 of the dead one.
  p.id = 21;
  p.hp = 10;
  p.clanId = -100;
  p.arrival = 1;
  const auto gumo = addPlayer(p);
  EXPECT_TRUE(std::dynamic_pointer_cast<Gumo>(gumo));
  EXPECT_TRUE(gumo->isTeleport) << "arriving by spaceship";
  ASSERT_EQ(Teleport::vTeleport.size(), 1);
  EXPECT_EQ(Teleport::vTeleport.elementAt(0)->id, 21);

  const int count = GameScr::vCharInMap.size();
  p.name = "again";
  addPlayer(p);
  EXPECT_EQ(GameScr::vCharInMap.size(), count) << "an id already in the zone is not added twice";
}

TEST_F(CharState, ACharacterWithABackItemEffectIsFreedWhenItLeaves) {
  PlayerSpec p;
  p.id = 5;
  p.bag = 205;
  // Weak, and the block below ends the test's own strong reference, so after the removal the
  // character can expire unless something else holds it, such as a cycle through its effect.
  std::weak_ptr<Char> left;
  {
    const auto c = addPlayer(p);
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->getEffById(205));
    left = c;
  }
  dispatch(Cmd::PLAYER_REMOVE, testsupport::playerRemove(5));
  EXPECT_TRUE(left.expired()) << "its own effect does not keep it";
}

TEST_F(CharState, CharactersMoveChangeAndLeave) {
  PlayerSpec p;
  p.id = 5;
  p.x = 200;
  p.y = 264;
  const auto c = addPlayer(p);
  ASSERT_TRUE(c);
  me().charFocus = c;

  dispatch(Cmd::PLAYER_MOVE, testsupport::playerMove(5, 260, 264));
  ASSERT_EQ(c->vMovePoints.size(), 1);
  EXPECT_EQ(c->vMovePoints.elementAt(0)->xEnd, 260);
  dispatch(Cmd::PLAYER_MOVE, testsupport::playerMove(99, 1, 1));

  dispatch(Cmd::SUB_COMMAND, sub(Cmd::PLAYER_SPEED, P().i32(5).i8(9).bytes()));
  EXPECT_EQ(c->cspeed, 9);
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::PLAYER_LOAD_AO, P().i32(5).i32(80).i32(90).i16(1).i16(2).i16(-1).bytes()));
  EXPECT_EQ(c->cHP, 80);
  EXPECT_EQ(c->cHPFull, 90);
  EXPECT_EQ(c->body, CreateCharScr::defaultBody[0]) << "-1 is the default body";
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::PLAYER_LOAD_LIVE, P().i32(5).i32(50).i32(90).i16(300).i16(264).bytes()));
  EXPECT_EQ(c->cx, 300);
  EXPECT_EQ(c->cHP, 50);
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::UPDATE_TYPE_PK, P().i32(5).i8(3).bytes()));
  EXPECT_EQ(c->cTypePk, 3);
  // The own character is not in the zone's list, so the handler has to compare the id with its own
  // as well.
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::UPDATE_TYPE_PK, P().i32(me().charID).i8(5).bytes()));
  EXPECT_EQ(me().cTypePk, 5);

  // A sub-command for a character not in the zone reads its id and stops;
  // the next one is read as usual.
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::PLAYER_LOAD_HP, P().i32(99).i32(1).i8(1).i32(2).bytes()));
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::PLAYER_LOAD_LEVEL, P().i32(5).i32(70).i32(95).bytes()));
  EXPECT_EQ(c->cHPFull, 95);

  dispatch(Cmd::PLAYER_REMOVE, testsupport::playerRemove(5));
  EXPECT_FALSE(GameScr::findCharInMap(5));
  EXPECT_FALSE(me().charFocus.lock()) << "the own focus goes with it";
}

TEST_F(CharState, SkillsAddedUpdatedAndTheClass) {
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::ME_ADD_SKILL, P().i16(10).bytes()));
  ASSERT_EQ(me().vSkillFight.size(), 1);
  // Skill 11 has the same template as 10 and takes its place in both lists and as the chosen
  // skill; nothing is appended.
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::ME_UPDATE_SKILL, P().i16(11).bytes()));
  EXPECT_EQ(me().vSkill.elementAt(0)->skillId, 11);
  EXPECT_EQ(me().vSkillFight.elementAt(0)->skillId, 11);
  EXPECT_EQ(me().myskill->skillId, 11);
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::ME_LOAD_CLASS, P().i8(0).i64(77).bytes()));
  EXPECT_EQ(me().cTiemNang, 77);
  EXPECT_EQ(me().vSkill.size(), 0);
  EXPECT_FALSE(me().myskill);

  // The chosen skill's template is sent again when it can fight.
  Char::skillTemplateId = 0;
  // Empties the collected requests, so a SELECT_SKILL found below was sent for this added skill.
  // Its template 0 now matches skillTemplateId.
  requests();
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::ME_ADD_SKILL, P().i16(10).bytes()));
  bool sentAgain = false;
  for (const auto& f : requests()) sentAgain = sentAgain || f.command == Cmd::SELECT_SKILL;
  EXPECT_TRUE(sentAgain);
}

TEST_F(CharState, ThePlayerMenuBecomesThePanelsCommands) {
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::GET_PLAYER_MENU, P().i8(2).utf("Kết bạn").utf("").i16(4).utf("Giao dịch").utf("x").i16(7).bytes()));
  ASSERT_EQ(GameCanvas::panel->vPlayerMenu.size(), 2);
  const auto c = GameCanvas::panel->vPlayerMenu.elementAt(1);
  EXPECT_EQ(c->caption, "Giao dịch");
  EXPECT_EQ(c->idAction, 11115);
  // any_cast throws unless the stored type is exactly int, so the 16-bit id from the message has
  // to be widened before it is stored.
  EXPECT_EQ(std::any_cast<int>(c->p), 7);
  // The last entry decides: the ids come as 4 and then 7.
  EXPECT_EQ(Char::menuSelect, 7);
}

TEST_F(CharState, AnEmptyPlayerMenuChangesNothing) {
  // A value no message here carries, so that a menu without entries can be seen to leave it alone.
  Char::menuSelect = 3;
  dispatch(Cmd::SUB_COMMAND, sub(Cmd::GET_PLAYER_MENU, P().i8(0).bytes()));
  EXPECT_EQ(GameCanvas::panel->vPlayerMenu.size(), 0);
  EXPECT_EQ(Char::menuSelect, 3);
}

}  // namespace
}  // namespace dispatch
