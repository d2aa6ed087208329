// The auto-fight engine, step by step on a fake clock: pick-up passes and
// their reach, the home map, the attempt limit, target and waiting place,
// skill choice, and both attack modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "client/core/Res.h"
#include "client/net/Cmd.h"
#include "mod/automation/PickMobController.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/MonsterType.h"
#include "mod/foundation/SkillManaUseType.h"
#include "mod/foundation/Utils.h"
#include "tests/mod/automation/PickMobFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using PMC = PickMobController;
using VP = VexaPickMob;

// Drives the engine by hand: a test sets up the zone, calls PMC::Update() itself, moves the fake
// clock and counts what landed in session.sent. Nothing answers those requests, so items stay on
// the ground and monsters keep their hp unless the test changes them. The numbers in the tests
// lean on the start values here: a 2000 by 1000 map with the own character, id 77, at 500,300.
class PickMobEngine : public modtest::PickMobFixture {
 protected:
  void SetUp() override {
    PickMobFixture::SetUp();
    TileMap::pxw = 2000;
    TileMap::pxh = 1000;
    me().cx = 500;
    me().cy = 300;
    me().charID = 77;
  }
  void TearDown() override {
    // The base's clean() leaves the map size alone, so it has to be put back here or it would
    // carry over to later tests.
    TileMap::pxw = TileMap::pxh = 0;
    PickMobFixture::TearDown();
  }
  // One engine step, then the clock past the wait.
  void step() {
    PMC::Update();
    clock.advance(PMC::TIME_DELAY_TANSAT);
  }
  // Counts everything since session.sent was last cleared, so a test that loops over cases must
  // clear the list in each round.
  int count(int8_t command) const {
    const auto c = commands();
    return static_cast<int>(std::count(c.begin(), c.end(), command));
  }
  // The engine sees the training item as running as long as an entry with this icon is in
  // Char::vItemTime; emptying that list switches it off again.
  static void trainingItem() { Char::vItemTime.addElement(std::make_shared<ItemTime>(Utils::ID_ICON_ITEM_TDLT, 600)); }

  testsupport::FakeClock clock;
};

TEST_F(PickMobEngine, ItemReachDecidesHowItIsPicked) {
  struct Case {
    int dx, dy;
    bool tanSat, training;
    PMC::TypePickItem type;
  };
  using T = PMC::TypePickItem;
  // The reach is checked on each axis by itself: 59,59 is still picked normally although the
  // straight distance is about 83, while 60 on one axis is too far. Beyond the reach the training
  // item or auto-fight still gets the item, and with both on the training item decides the type.
  const Case cases[] = {
      {59, 59, false, false, T::PickItemNormal}, {-59, 0, false, false, T::PickItemNormal},
      {60, 0, false, false, T::CanNotPickItem},  {0, 60, false, false, T::CanNotPickItem},
      {60, 0, false, true, T::PickItemTDLT},     {60, 0, true, false, T::PickItemTanSat},
      {60, 0, true, true, T::PickItemTDLT},
  };
  for (const auto& c : cases) {
    GameScr::vItemMap.removeAllElements();
    Char::vItemTime.removeAllElements();
    if (c.training) trainingItem();
    VP::IsTanSat = c.tanSat;
    const auto i = item(1, 10, me().cx + c.dx, me().cy + c.dy);
    EXPECT_EQ(PMC::GetTpyePickItem(i), c.type) << c.dx << "," << c.dy << " " << c.tanSat << c.training;
  }
}

TEST_F(PickMobEngine, OwnerLimitAndFiltersSkipItems) {
  const auto near = [&](int owner) { return item(1, 10, me().cx, me().cy, owner); };
  EXPECT_EQ(PMC::GetTpyePickItem(near(5)), PMC::TypePickItem::CanNotPickItem);
  EXPECT_NE(PMC::GetTpyePickItem(near(77)), PMC::TypePickItem::CanNotPickItem);
  VP::IsItemMe = false;
  EXPECT_NE(PMC::GetTpyePickItem(near(5)), PMC::TypePickItem::CanNotPickItem);

  // A block wins over a pick entry, for ids and for types.
  itemTemplate(20, 4, "Bean");
  // The template has to be registered before this call; otherwise item() would make one of type 0
  // and the type lists with 4 would not match the bean.
  const auto bean = item(2, 20, me().cx, me().cy);
  VP::IdItemPicks = {20};
  EXPECT_TRUE(PMC::FilterItemPick(bean));
  VP::IdItemBlocks.push_back(20);
  EXPECT_FALSE(PMC::FilterItemPick(bean));
  VP::IdItemBlocks.pop_back();
  VP::TypeItemPicks = {4};
  EXPECT_TRUE(PMC::FilterItemPick(bean));
  VP::TypeItemBlocks = {4};
  EXPECT_FALSE(PMC::FilterItemPick(bean));
  // The pick list of types still holds the bean's 4, but the id list now holds only 21. With both
  // lists filled an item must match both, so the matching type alone does not let the bean
  // through.
  VP::IdItemPicks = {21};
  VP::TypeItemBlocks.clear();
  EXPECT_FALSE(PMC::FilterItemPick(bean));
}

TEST_F(PickMobEngine, AnItemIsRequestedAtMostEightTimesWithTheDefaultLimit) {
  VP::IsAutoPickItems = true;
  const auto i = item(1, 10, me().cx + 10, me().cy);
  // The item is never taken away, so only the limit can stop the requests; 40 steps leave plenty
  // of room for a ninth.
  for (int n = 0; n < 40; ++n) step();
  EXPECT_EQ(count(Cmd::ITEMMAP_MYPICK), 8);
  EXPECT_EQ(i->countAutoPick, 8);
}

TEST_F(PickMobEngine, AFarItemWithAutoFightTakesATeleportThenTheRequest) {
  VP::IsAutoPickItems = VP::IsTanSat = true;
  const auto i = item(1, 10, 900, 300);
  // A focus is set only so that the teleport can be seen to clear it.
  me().mobFocus = mob(0, 0, 100, 300);
  step();  // builds the pass
  EXPECT_TRUE(PMC::IsPickingItems);
  PMC::Update();  // teleports onto it
  EXPECT_EQ(me().cx, 900);
  EXPECT_FALSE(me().mobFocus);
  EXPECT_EQ(count(Cmd::ITEMMAP_MYPICK), 0);
  // One millisecond short of the wait nothing may go out; with the last one added the wait counts
  // as over, so the limit itself is included.
  clock.advance(PMC::TIME_REPICKITEM - 1);
  PMC::Update();  // still waiting
  EXPECT_EQ(count(Cmd::ITEMMAP_MYPICK), 0);
  clock.advance(1);
  PMC::Update();
  EXPECT_EQ(count(Cmd::ITEMMAP_MYPICK), 1);
}

TEST_F(PickMobEngine, TrainingItemPicksFarItemsWithoutTeleport) {
  VP::IsAutoPickItems = true;
  trainingItem();
  item(1, 10, 900, 340);
  step();
  step();
  EXPECT_EQ(me().cx, 900);
  EXPECT_EQ(me().cy, 340);
  // The first step builds the pass, the second moves and requests in the same update. A single
  // position report tells this apart from a teleport, which sends three.
  EXPECT_EQ(count(Cmd::PLAYER_MOVE), 1);
  EXPECT_EQ(count(Cmd::ITEMMAP_MYPICK), 1);
}

TEST_F(PickMobEngine, TrainingItemWithAutoFightPicksNothingEvenAtHome) {
  VP::IsAutoPickItems = VP::IsTanSat = true;
  trainingItem();
  TileMap::mapID = PMC::HOME_MAP_BASE;
  item(1, 10, me().cx, me().cy);
  // Two steps are enough for a request in the other tests, and the item lies at the character's
  // feet, so silence over four means that nothing was picked at all.
  for (int n = 0; n < 4; ++n) step();
  EXPECT_EQ(count(Cmd::ITEMMAP_MYPICK), 0);
}

TEST_F(PickMobEngine, HomeMapRequestsTheFirstItemOnEveryUpdate) {
  VP::IsAutoPickItems = true;
  me().cgender = 2;
  TileMap::mapID = PMC::HOME_MAP_BASE + 2;
  VP::IdItemPicks = {99};  // filters do not count here
  // The home map is the base plus the gender, here 2. This item is 1000 px away, belongs to player
  // 5 and is missing from the pick list, yet it is requested because it is first in the zone's
  // list.
  item(3, 10, 1500, 900, 5);
  item(4, 10, me().cx, me().cy);
  // The clock stands still between these updates, so three requests show that the home map sets no
  // wait.
  for (int n = 0; n < 3; ++n) PMC::Update();
  EXPECT_EQ(count(Cmd::ITEMMAP_MYPICK), 3);
  EXPECT_EQ(session.sent.back().getData(), (std::vector<int8_t>{0, 3}));
}

TEST_F(PickMobEngine, ItemsGoneFromTheZoneAreStillRequested) {
  VP::IsAutoPickItems = true;
  item(1, 10, me().cx, me().cy);
  item(2, 10, me().cx, me().cy);
  step();
  // The pass was built in the first step and holds the items itself, so emptying the zone's list
  // does not shorten it: each of the next two steps requests one.
  GameScr::vItemMap.removeAllElements();
  step();
  step();
  EXPECT_EQ(count(Cmd::ITEMMAP_MYPICK), 2);
}

TEST_F(PickMobEngine, TargetIsTheNearestAttackableEarlierOnTies) {
  mobTemplate(0, "Slime");
  // Both stand 100 px from the character at 500, so only their order in the zone's list decides.
  const auto a = mob(0, 0, 400, 300), b = mob(1, 0, 600, 300);
  EXPECT_EQ(PMC::GetMobTanSat(), a);
  a->hp = 0;
  EXPECT_EQ(PMC::GetMobTanSat(), b);
  a->hp = 10;
  a->levelBoss = 1;
  EXPECT_EQ(PMC::GetMobTanSat(), b);
  // The training item lifts the exclusion of monsters with levelBoss set, and the tie goes to the
  // earlier one again.
  trainingItem();
  EXPECT_EQ(PMC::GetMobTanSat(), a);
  b->isMobMe = true;
  a->status = Mob::MA_DEADFLY;
  EXPECT_FALSE(PMC::GetMobTanSat());
  // The lists must both agree.
  a->status = Mob::MA_STANDWAIT;
  VP::IdMobsTanSat = {0};
  VP::TypeMobsTanSat = {5};
  EXPECT_FALSE(PMC::GetMobTanSat());
}

TEST_F(PickMobEngine, WithNoTargetItWaitsBesideTheFirstWaitingPlace) {
  VP::IsTanSat = true;
  mobTemplate(0, "Slime");
  mobTemplate(1, "Giant", 0, 5000);
  // Nearer and earlier in the list than the dead one, but passed over both as a target and as a
  // waiting place.
  const auto boss = mob(0, 1, 300, 300);
  boss->levelBoss = 1;
  const auto dead = mob(1, 0, 800, 400);
  dead->status = Mob::MA_INHELL;
  dead->hp = 0;
  step();
  EXPECT_EQ(me().cx, 800 - PMC::SIDE_OFFSET);
  EXPECT_EQ(me().cy, 400);
  EXPECT_FALSE(me().mobFocus);
  // The earliest recorded death wins.
  const auto older = mob(2, 0, 200, 300);
  older->status = Mob::MA_INHELL;
  older->lastTimeDie = 5;
  dead->lastTimeDie = 9;
  EXPECT_EQ(PMC::GetMobNext(), older);
}

TEST_F(PickMobEngine, SkillRanking) {
  struct Case {
    std::vector<int8_t> list;
    std::vector<std::pair<int8_t, int>> learnt;  // id, cool-down
    int chosen;                                  // -1: none
  };
  // The cool-down alone does not decide. Between 1 and 3 the longer one wins, 600 over 500, yet 9
  // with 10 is taken over 0 with 5000, and 17 with 300 over 2 with 900. Listed skills that were
  // not learnt are passed over, like 0 and 4 in the first case.
  const Case cases[] = {
      {{0, 2, 17, 4}, {{2, 900}, {17, 300}}, 17},
      {{0, 9}, {{0, 5000}, {9, 10}}, 9},
      {{1, 3}, {{1, 500}, {3, 500}}, 1},   // equal cool-downs keep the earlier
      {{1, 3}, {{1, 500}, {3, 600}}, 3},
      {{14, 7}, {{14, 500}, {7, 500}}, -1},  // never used for fighting
      {{5}, {}, -1},
  };
  for (const auto& c : cases) {
    me().vSkill.removeAllElements();
    VP::IdSkillsTanSat = c.list;
    for (const auto& [id, cd] : c.learnt) learn(id, cd);
    const auto s = PMC::GetSkillAttack();
    EXPECT_EQ(s ? s->templateId() : -1, c.chosen);
  }
}

TEST_F(PickMobEngine, SkillUsabilityAndMana) {
  const auto s = learn(5, 1000, 30);
  VP::IdSkillsTanSat = {5, 6};
  // One short of the 30 that skill 5 needs, so skill 6 is taken; with exactly 30 skill 5 is
  // affordable and wins by its longer cool-down.
  me().cMP = 29;
  const auto other = learn(6, 100, 10);
  EXPECT_EQ(PMC::GetSkillAttack(), other);
  me().cMP = 30;
  EXPECT_EQ(PMC::GetSkillAttack(), s);
  // Flagged while cooling down: skipped unless it is a melee skill.
  s->lastTimeUseThisSkill = clock.utcMillis();
  s->paintCanNotUseSkill = true;
  EXPECT_FALSE(PMC::CanUseSkill(s));
  clock.advance(1001);
  EXPECT_TRUE(PMC::CanUseSkill(s));
  // CanUseSkill is more than a query: once the cool-down is over it clears the flag itself.
  EXPECT_FALSE(s->paintCanNotUseSkill);

  const auto pct = learn(8, 100, 50, SkillManaUseType::ByPercent);
  // 50 percent of this is 1,000,000,000, but the product before the division is 100,000,000,000,
  // far beyond 32 bits.
  me().cMPFull = 2'000'000'000;  // 64-bit product
  EXPECT_EQ(PMC::GetManaUseSkill(pct), 1'000'000'000);
  EXPECT_EQ(PMC::GetManaUseSkill(learn(9, 100, 50, SkillManaUseType::Use100Percent)), 1);
}

TEST_F(PickMobEngine, SendModeAttacksOncePerCoolDownAndMargin) {
  VP::IsTanSat = VP::IsAttackMonsterBySendCommand = true;
  VP::IdSkillsTanSat = {1};
  learn(1, 1000);
  mobTemplate(0, "Slime");
  const auto m = mob(0, 0, 700, 300);
  for (int n = 0; n < 10; ++n) {  // 10 steps over 5 s, one every 500 ms
    PMC::Update();
    clock.advance(PMC::TIME_DELAY_TANSAT);
  }
  // The skill stays selected between attacks, so four attacks need only one selection.
  EXPECT_EQ(count(Cmd::SELECT_SKILL), 1);
  // Sent at 0, then at the first step after 1100 ms: 1500, 3000, 4500.
  EXPECT_EQ(count(Cmd::PLAYER_ATTACK_NPC), 4);
  EXPECT_EQ(me().mobFocus, m);
  EXPECT_EQ(me().cx, 700 - PMC::SIDE_OFFSET);
}

TEST_F(PickMobEngine, SendModeFlyerIsApproachedWithinFlyingReach) {
  VP::IsTanSat = VP::IsAttackMonsterBySendCommand = true;
  VP::IdSkillsTanSat = {1};
  learn(1, 0);
  mobTemplate(0, "Bat", MonsterType::Fly);
  // 70 px to the side is the last distance flown directly, 71 the first that takes a teleport; the
  // height difference is 100 px in both rounds.
  for (const int dx : {70, 71}) {
    session.sent.clear();
    GameScr::vMob.removeAllElements();
    me().mobFocus = nullptr;
    me().cx = 500;
    me().cy = 300;
    const auto bat = mob(0, 0, 500 + dx, 200);
    me().mobFocus = bat;
    PMC::Update();
    clock.advance(PMC::TIME_DELAY_TANSAT);
    if (dx == 70) {
      EXPECT_LE(std::abs(me().cx - bat->x), 5);
      EXPECT_LE(std::abs(me().cy - bat->y), 5);
      EXPECT_EQ(count(Cmd::PLAYER_MOVE), 1);  // moved, not teleported
    } else {
      EXPECT_EQ(me().cx, bat->x);             // on the ground under it
      EXPECT_EQ(count(Cmd::PLAYER_MOVE), 3);
    }
    EXPECT_EQ(count(Cmd::PLAYER_ATTACK_NPC), 1) << dx;
  }
}

// The client's integer distance (Res::distance) decides, which may be one
// below the exact root: the character teleports again once it reads 49.
TEST_F(PickMobEngine, TapModeTeleportsAgainFrom49Pixels) {
  VP::IsTanSat = true;
  VP::IdSkillsTanSat = {1};
  learn(1, 0);
  mobTemplate(0, "Slime");
  std::vector<int> read;
  for (const int away : {48, 49, 50, 51}) {
    session.sent.clear();
    GameScr::vMob.removeAllElements();
    const auto m = mob(0, 0, 500 + away, 300);
    me().cx = 500;
    me().cy = 300;
    me().mobFocus = m;
    PMC::Update();
    clock.advance(PMC::TIME_DELAY_TANSAT);
    // Measured from the starting point, since Update() may already have moved the character.
    const int distance = Res::distance(m->xFirst, m->yFirst, 500, 300);
    read.push_back(distance);
    EXPECT_EQ(count(Cmd::PLAYER_MOVE), distance >= PMC::TAP_REACH ? 3 : 0) << away;
    EXPECT_EQ(me().cx, distance >= PMC::TAP_REACH ? m->xFirst - PMC::SIDE_OFFSET : 500);
    EXPECT_EQ(me().mobFocus, m);
  }
  // The expectations above follow the distance read, so they would also hold if all four rounds
  // fell on one side of the limit. This makes sure that both 48 and 49 came up.
  EXPECT_TRUE(std::count(read.begin(), read.end(), 48) && std::count(read.begin(), read.end(), 49));
}

TEST_F(PickMobEngine, DeadOrWaitingDoesNothing) {
  VP::IsTanSat = VP::IsAutoPickItems = true;
  // At home a request goes out on the first update without a pass being built, so each silent
  // update below is due to the state just set.
  TileMap::mapID = PMC::HOME_MAP_BASE;
  item(1, 10, me().cx, me().cy);
  me().cHP = 0;
  PMC::Update();
  me().cHP = 10;
  me().statusMe = Char::A_DEAD;
  PMC::Update();
  me().statusMe = Char::A_STAND;
  PMC::Wait(500);
  PMC::Update();
  EXPECT_TRUE(session.sent.empty());
  clock.advance(500);
  PMC::Update();
  EXPECT_EQ(count(Cmd::ITEMMAP_MYPICK), 1);
}

}  // namespace
