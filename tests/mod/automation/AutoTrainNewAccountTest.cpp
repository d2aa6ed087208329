// The new-character questing frame against a recorded session, a hand-moved
// clock, set game ticks and time scale, and a stand-in travel controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemTemplate.h"
#include "client/world/ItemMap.h"
#include "client/world/MagicTree.h"
#include "client/world/Mob.h"
#include "client/world/MobTemplate.h"
#include "client/world/Npc.h"
#include "client/world/Skill.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/foundation/MonsterType.h"
#include "mod/foundation/Strings.h"
#include "platform/Time.h"
#include "tests/mod/automation/TrainFrameFixture.h"
#include "tests/mod/support/Items.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using Train = AutoTrainNewAccount;

// Home map of race 0. The other homes follow it in race order, so race 2 lives on 23.
constexpr int kHome0 = 21;
// A map that is no race's home, used as the default so that the rules for home stay out of a test
// unless it moves there.
constexpr int kFar = 5;
using modtest::kEveryGateTick;
using modtest::kNoGateTick;

// Starts a test with questing on, quest 5, full health and mana, a map away from home, and no tree
// or monsters. A test then changes the one condition it is about and runs single frames with a
// chosen game tick, picking a gate tick when periodic work should happen and a no-gate tick when
// it should not.
class AutoTrainNewAccountTest : public modtest::TrainFrameFixture {
 protected:
  void SetUp() override {
    TrainFrameFixture::SetUp();
    // Loads the texts, since the quest 12 test compares a printed line with Strings::completed.
    Strings::LoadLanguage(0);
    me().cHP = me().cHPFull = 100;
    me().cMP = me().cMPFull = 100;
    GameScr::gI().lastUsePotion = 0;
    GameScr::gI().magicTree.reset();
    GameScr::vMob.removeAllElements();
    GameCanvas::menu.showMenu = false;
    quest(5);
    TileMap::mapID = kFar;
    // Questing is on from the start, so a test that expects it off has to see the frame switch it
    // off.
    Train::SetState(true);
  }
  void TearDown() override {
    // The tree and the monster list are global, so they are dropped here to keep them out of the
    // next test.
    GameScr::gI().magicTree.reset();
    GameScr::vMob.removeAllElements();
    TrainFrameFixture::TearDown();
  }
  // Replaces the whole task instead of editing it, so nothing of the former quest is left over.
  static void quest(int id, int index = 0) {
    me().taskMaint = std::make_shared<Task>();
    me().taskMaint->taskId = id;
    me().taskMaint->index = index;
  }
  // The returned tree is the one GameScr holds, so a test can read what a frame writes into it.
  // Harvesting ends on a tree with no beans, so tests that need it to go on pass a positive count.
  static std::shared_ptr<MagicTree> tree(int beans, int level = 2) {
    auto t = std::make_shared<MagicTree>(0, 0, 100, 200, MagicTree::kTemplateId, 0);
    t->currPeas = beans;
    t->level = level;
    GameScr::gI().magicTree = t;
    return t;
  }
  int sent(int command) const {
    int n = 0;
    for (const int c : commands()) n += c == command;
    return n;
  }
};

// Quest 12 is where questing ends: the frame prints one line, clears isEnabled and sends nothing.
TEST_F(AutoTrainNewAccountTest, QuestTwelveReportsCompletionAndSwitchesOff) {
  quest(12);
  frame(kEveryGateTick);
  EXPECT_FALSE(Train::isEnabled);
  ASSERT_FALSE(infoLines().empty());
  EXPECT_EQ(infoLines().back(), Strings::completed + "!");
  EXPECT_TRUE(session.sent.empty());
  // Off, later frames do nothing.
  frame(kEveryGateTick);
  // The one line is still that of the first frame; a second report would make it two.
  EXPECT_EQ(infoLines().size(), 1u);
}

TEST_F(AutoTrainNewAccountTest, NoMainQuestEndsTheFrameSilently) {
  me().taskMaint.reset();
  // With a quest, zero health on a gate tick asks for revival, as GateTest shows. Nothing being
  // sent here proves that the missing quest ends the frame before that.
  me().cHP = 0;
  frame(kEveryGateTick);
  EXPECT_TRUE(session.sent.empty());
  EXPECT_TRUE(infoLines().empty());
  EXPECT_TRUE(Train::isEnabled);
}

// Runs both ends of the range, quests 0 and 8, and then 9, where the lists and the focus must stay
// as they were.
TEST_F(AutoTrainNewAccountTest, UpToQuestEightUnnamedNpcsAndOtherCharactersGoAndTheirFocusWithThem) {
  auto named = std::make_shared<NpcTemplate>();
  named->name = "Ông Gohan";
  auto unnamed = std::make_shared<NpcTemplate>();
  const auto npc = [](const std::shared_ptr<NpcTemplate>& t) {
    auto n = std::make_shared<Npc>(-1, 0, 0, 0, 0, 0);
    n->template_ = t;
    return n;
  };
  // Kept outside the lambda so the character stays alive after it leaves the map list. The weak
  // charFocus can then expire only because the frame resets it, not because the object died.
  std::shared_ptr<Char> other;
  const auto fill = [&] {
    GameScr::vNpc.removeAllElements();
    // The last two entries are both due for removal and adjacent, so a loop that skips the
    // neighbour of a removed element would leave one behind. An NPC without a template counts as
    // unnamed.
    GameScr::vNpc.addElement(npc(unnamed));
    GameScr::vNpc.addElement(npc(named));
    GameScr::vNpc.addElement(npc(nullptr));
    GameScr::vNpc.addElement(npc(unnamed));
    GameScr::vCharInMap.removeAllElements();
    other = std::make_shared<Char>();
    GameScr::vCharInMap.addElement(other);
    me().charFocus = other;
    // Focuses an NPC that is about to be removed, so a focus left behind would show.
    me().npcFocus = GameScr::vNpc.elementAt(0);
  };
  for (const int q : {0, 8}) {
    quest(q);
    fill();
    frame(kNoGateTick);
    ASSERT_EQ(GameScr::vNpc.size(), 1) << "quest " << q;
    EXPECT_EQ(GameScr::vNpc.elementAt(0)->template_, named);
    EXPECT_EQ(GameScr::vCharInMap.size(), 0);
    EXPECT_FALSE(me().npcFocus);
    EXPECT_TRUE(me().charFocus.expired());
  }
  quest(9);
  fill();
  frame(kNoGateTick);
  EXPECT_EQ(GameScr::vNpc.size(), 4);
  EXPECT_EQ(GameScr::vCharInMap.size(), 1);
  EXPECT_TRUE(me().npcFocus);
}

// With no beans held, health 15 of 100 changes nothing and 14 starts harvesting, which also ends
// the fight and both player-fight flags and begins a trip home.
TEST_F(AutoTrainNewAccountTest, OutOfBeansWithHpFourteenStopsTheFightsAndTravelsHome) {
  GameScr::hpPotion = 0;
  Train::IsTanSat(true);
  Train::isPKMirinSama = Train::isPKT77 = true;
  me().cHP = 15;
  frame(kNoGateTick);
  EXPECT_FALSE(Train::isHarvestingPean) << "HP 15 is not low";
  me().cHP = 14;
  frame(kNoGateTick);
  EXPECT_TRUE(Train::isHarvestingPean);
  EXPECT_FALSE(Train::IsTanSat());
  EXPECT_FALSE(Train::isPKMirinSama || Train::isPKT77);
  EXPECT_EQ(travel.starts, (std::vector<int>{kHome0}));
  // A trip under way is left alone.
  travel.acting = true;
  frame(kNoGateTick);
  // Still low and still away from home, but the trip list does not grow while a trip is running.
  EXPECT_EQ(travel.starts.size(), 1u);
}

// Setting the fight flag to the value it already has must leave lastTimeCheckTN alone; otherwise
// repeated calls would keep pushing back the stall check in TanSat. Switched on at T, on again at
// T+500, the stamp stays T; switching off then moves it to T+500.
TEST_F(AutoTrainNewAccountTest, IsTanSatRestartsTheStallCheckOnlyOnAChange) {
  Train::IsTanSat(true);
  const int64_t first = Train::lastTimeCheckTN;
  EXPECT_EQ(first, mSystem::currentTimeMillis());
  clock.advance(500);
  Train::IsTanSat(true);
  EXPECT_EQ(Train::lastTimeCheckTN, first);
  Train::IsTanSat(false);
  EXPECT_EQ(Train::lastTimeCheckTN, first + 500);
}

// Harvest and end of harvest at home, by race and beans held.
struct HarvestCase {
  const char* what;
  // beansHeld becomes GameScr::hpPotion and beansOnTree the tree's currPeas.
  int race, beansHeld, beansOnTree, quest;
  bool asksTree;          // menu 4, entry 0 this tick
  bool stillHarvesting;   // after the tick, harvesting was on before
};

class HarvestTest : public AutoTrainNewAccountTest, public testing::WithParamInterface<HarvestCase> {};

TEST_P(HarvestTest, AtHome) {
  const HarvestCase& c = GetParam();
  me().cgender = c.race;
  TileMap::mapID = kHome0 + c.race;
  GameScr::hpPotion = c.beansHeld;
  tree(c.beansOnTree);
  quest(c.quest);
  // Set directly, so the rules that start harvesting play no part and the case shows just what a
  // frame does once it is on.
  Train::isHarvestingPean = true;
  // Tick 30 is a multiple of the tree's period and 31 below is not.
  frame(30);
  EXPECT_EQ(sent(Cmd::OPEN_UI_MENU) == 1 && sent(Cmd::OPEN_UI_CONFIRM) == 1, c.asksTree);
  EXPECT_EQ(Train::isHarvestingPean, c.stillHarvesting);
  if (c.asksTree) {
    session.sent.clear();
    frame(31);
    EXPECT_EQ(sent(Cmd::OPEN_UI_MENU), 0) << "every 30 ticks only";
  }
}

// Harvesting ends at 20 beans for races 0 and 2 and at 30 for race 1, so 19 and 29 still ask the
// tree. An empty tree ends it at any stock, here 3. Before quest 2 the tree is not asked, yet
// harvesting stays on.
INSTANTIATE_TEST_SUITE_P(
    Beans, HarvestTest,
    testing::Values(HarvestCase{"Race0NineteenHeld", 0, 19, 5, 3, true, true},
                    HarvestCase{"Race0TwentyHeldEnds", 0, 20, 5, 3, false, false},
                    HarvestCase{"Race2TwentyHeldEnds", 2, 20, 5, 3, false, false},
                    HarvestCase{"Race1TwentyNineHeld", 1, 29, 5, 3, true, true},
                    HarvestCase{"Race1ThirtyHeldEnds", 1, 30, 5, 3, false, false},
                    HarvestCase{"EmptyTreeEnds", 0, 3, 0, 3, false, false},
                    HarvestCase{"BeforeQuestTwoTheTreeIsLeft", 0, 3, 5, 1, false, true}),
    [](const auto& info) { return std::string(info.param.what); });

// minPeans starts harvesting at full health: 6 held is below 7 and starts it, 7 held ends it, well
// short of the usual 20. Both happen off the gate ticks.
TEST_F(AutoTrainNewAccountTest, AWantedStockStartsAndEndsHarvestingAtHome) {
  TileMap::mapID = kHome0;
  tree(5);
  Train::minPeans = 7;
  GameScr::hpPotion = 6;
  frame(kNoGateTick);
  EXPECT_TRUE(Train::isHarvestingPean);
  GameScr::hpPotion = 7;
  frame(kNoGateTick);
  EXPECT_FALSE(Train::isHarvestingPean);
}

TEST_F(AutoTrainNewAccountTest, BeansAreEatenAtHomeOnlyUpToQuestTwoAndTwoSecondsApart) {
  // Health 10 of 100 calls for a bean, and this item is the one to be used.
  me().arrItemBag = {modtest::item(13, Item::TYPE_DAUTHAN)};
  me().cHP = 10;
  TileMap::mapID = kHome0;
  quest(3);
  frame(kNoGateTick);
  // Zero means no bean has been eaten yet.
  EXPECT_EQ(Train::lastTimeEatPean, 0) << "at home from quest 3";
  quest(2);
  frame(kNoGateTick);
  const int64_t first = Train::lastTimeEatPean;
  EXPECT_EQ(first, mSystem::currentTimeMillis());
  EXPECT_EQ(sent(Cmd::USE_ITEM), 1);
  clock.advance(2000);
  frame(kNoGateTick);
  EXPECT_EQ(Train::lastTimeEatPean, first) << "2000 ms is not enough";
  clock.advance(1);
  frame(kNoGateTick);
  // The gap must be more than 2000 ms, so 2001 is the first that works, and the stamp moves to the
  // moment of eating.
  EXPECT_EQ(Train::lastTimeEatPean, first + 2001);
  // Below the wanted stock nothing is eaten.
  Train::minPeans = 20;
  // Long past the two-second gap, so the wanted stock is the reason nothing is eaten.
  clock.advance(5000);
  frame(kNoGateTick);
  EXPECT_EQ(Train::lastTimeEatPean, first + 2001);
}

// Revival and the tick gates at time scales 1, 0.5 and 0.
struct GateCase {
  float scale;
  int tick;
  bool revives;
};

class GateTest : public AutoTrainNewAccountTest, public testing::WithParamInterface<GateCase> {};

// Health 0 counts as dead; whether the return to town is requested then depends on the tick and
// the time scale.
TEST_P(GateTest, RevivalEveryThirtyScaledTicks) {
  platform::Time::setTimeScale(GetParam().scale);
  me().cHP = 0;
  frame(GetParam().tick);
  EXPECT_EQ(sent(Cmd::RETURN_TOWN), GetParam().revives ? 1 : 0);
}

// The period is 30 times the scale. At 0.5 it is 15 ticks, so 45 revives and 40 does not. At scale
// 0 nothing fires, not even on tick 0, so a period of zero must not be divided by.
INSTANTIATE_TEST_SUITE_P(Scales, GateTest,
                         testing::Values(GateCase{1.0f, 30, true}, GateCase{1.0f, 31, false},
                                         GateCase{1.0f, 45, false}, GateCase{0.5f, 45, true},
                                         GateCase{0.5f, 40, false}, GateCase{0.0f, 0, false},
                                         GateCase{0.0f, 30, false}));

TEST_F(AutoTrainNewAccountTest, TheQuestStepRunsEveryThirtyTimesTheTruncatedScaleAndNotBelowScaleOne) {
  // Quest 2 index 0 away from the field starts the trip there.
  quest(2, 0);
  struct Case {
    float scale;
    int tick;
    bool runs;
  };
  for (const Case c : {Case{1.0f, 30, true}, Case{1.0f, 45, false}, Case{1.5f, 30, true}, Case{2.0f, 30, false},
                       Case{2.0f, 60, true}, Case{0.5f, 30, false}, Case{0.5f, 15, false}, Case{0.0f, 0, false}}) {
    platform::Time::setTimeScale(c.scale);
    // Emptied for each row, since a trip started by an earlier row would look like a run.
    travel.starts.clear();
    frame(c.tick);
    EXPECT_EQ(!travel.starts.empty(), c.runs) << "scale " << c.scale << ", tick " << c.tick;
  }
  // Not while harvesting, picking, nearly dead or with a full bag either.
  platform::Time::setTimeScale(1.0f);
  travel.starts.clear();
  // One obstacle at a time, undone before the next, on a tick that would otherwise run the step.
  // The trip list is not cleared in between, so the single check at the end covers all three
  // frames.
  Train::isPicking = true;
  frame(30);
  Train::isPicking = false;
  me().cHP = 1;
  frame(30);
  me().cHP = 100;
  // A bag of one slot with an item in it is a full bag.
  me().arrItemBag.assign(1, modtest::item(13, Item::TYPE_DAUTHAN));
  frame(30);
  EXPECT_TRUE(travel.starts.empty());
}

// The upgrade needs 5000 gold and a tree not yet marked as upgrading. The client marks the tree
// itself as soon as it has asked, which is what keeps later frames from asking again.
TEST_F(AutoTrainNewAccountTest, TheTreeUpgradeIsAskedOnceAndMarked) {
  TileMap::mapID = kHome0;
  me().xu = 5000;
  // Before quest 2 the tree is not harvested, so only the upgrade asks.
  quest(1);
  auto t = tree(5, 1);
  // Switched on so the end of the test can show that asking for the upgrade switches it off.
  Train::isHarvestingPean = true;
  frame(60);
  EXPECT_EQ(commands(), (std::vector<int>{Cmd::OPEN_UI_MENU, Cmd::OPEN_UI_CONFIRM, Cmd::OPEN_UI_CONFIRM}));
  EXPECT_EQ(payload(1), (testsupport::Bytes{0, 4, 1}));
  EXPECT_EQ(payload(2), (testsupport::Bytes{0, 5, 0}));
  EXPECT_EQ(t->strInfo, "Đang nâng cấp");
  EXPECT_TRUE(t->isUpdate);
  EXPECT_FALSE(Train::isHarvestingPean);
  // A tick period that lets 60 through also lets 120 through, so it is the isUpdate mark that
  // holds the request back.
  frame(120);
  EXPECT_TRUE(session.sent.empty());
  // With less gold nothing is asked.
  t->isUpdate = false;
  // One below the price, with the mark cleared above, so gold is the deciding condition.
  me().xu = 4999;
  frame(120);
  EXPECT_TRUE(session.sent.empty());
}

// The first item in the list is requested, id 7 and not 8. The gap here is inclusive: 549 ms is
// too early and 550 is enough, while AutoPick needs 551.
TEST_F(AutoTrainNewAccountTest, AtHomeTheFirstMapItemIsPickedEvery550MsAndAMenuIsClosed) {
  TileMap::mapID = kHome0;
  GameScr::vItemMap.addElement(std::make_shared<ItemMap>(-1, 7, 13, 10, 10, 0));
  GameScr::vItemMap.addElement(std::make_shared<ItemMap>(-1, 8, 13, 10, 10, 0));
  GameCanvas::menu.showMenu = true;
  frame(kNoGateTick);
  EXPECT_EQ(commands(), (std::vector<int>{Cmd::ITEMMAP_MYPICK}));
  EXPECT_EQ(payload(0), (testsupport::Bytes{0, 7}));
  EXPECT_FALSE(GameCanvas::menu.showMenu);
  clock.advance(549);
  frame(kNoGateTick);
  EXPECT_TRUE(session.sent.empty());
  clock.advance(1);
  frame(kNoGateTick);
  EXPECT_EQ(sent(Cmd::ITEMMAP_MYPICK), 1);
}

// Potential points: the first rule whose two conditions hold.
struct PointCase {
  const char* what;
  // Base values before bonuses; the rules compare these, not current health or mana.
  int hp, mp, dam;
  int64_t potential;
  int kind;  // -1: none
};

class PointTest : public AutoTrainNewAccountTest, public testing::WithParamInterface<PointCase> {};

TEST_P(PointTest, OneRequest) {
  const PointCase& c = GetParam();
  me().cHPGoc = c.hp;
  me().cMPGoc = c.mp;
  me().cDamGoc = c.dam;
  me().cTiemNang = c.potential;
  session.sent.clear();
  // Called directly, so the quest 4 condition and the one-second gap of the frame do not apply.
  Train::AutoPoint();
  if (c.kind < 0) {
    EXPECT_TRUE(session.sent.empty());
    return;
  }
  ASSERT_EQ(session.sent.size(), 1u);
  const auto p = payload(0);
  ASSERT_GE(p.size(), 3u);
  // type, then the count 1.
  EXPECT_EQ(p[p.size() - 3], c.kind);
  EXPECT_EQ(p[p.size() - 1], 1);
}

// Health and mana need potential above their base plus 1000: with health 399, 1400 buys a point
// and 1399 does not. Damage needs more than 100 times its base: at 69, 6901 works and 6900 does
// not, and at 70 it stops. A rule that fails falls through, so health 399 with 1399 potential ends
// up on damage 10, which needs more than 1000. Health 499 is still raised at damage 40, while
// health 450 at damage 39 is not.
INSTANTIATE_TEST_SUITE_P(
    Rules, PointTest,
    testing::Values(PointCase{"LowHp", 399, 500, 10, 1400, 0},
                    PointCase{"LowHpNotEnoughPotential", 399, 500, 10, 1399, 2},
                    PointCase{"StrongWithHpBelow500", 499, 500, 40, 1500, 0},
                    PointCase{"WeakWithHp450GoesToDamage", 450, 500, 39, 4000, 2},
                    PointCase{"Mana", 500, 299, 25, 1300, 1},
                    PointCase{"ManaNeedsDamage25", 500, 299, 24, 2401, 2},
                    PointCase{"DamageNeedsHundredTimes", 500, 300, 69, 6900, -1},
                    PointCase{"Damage", 500, 300, 69, 6901, 2},
                    PointCase{"DamageCapped", 500, 300, 70, 1000000, -1}),
    [](const auto& info) { return std::string(info.param.what); });

// Potential is plentiful and the base health stays low because no server answers, so a point is
// due on every frame and just the quest and the gap decide. The gap is inclusive: 999 ms is too
// early, 1000 is enough.
TEST_F(AutoTrainNewAccountTest, PointsAreSpentOnceASecondFromQuestFour) {
  me().cHPGoc = 100;
  me().cTiemNang = 100000;
  quest(3);
  frame(kNoGateTick);
  EXPECT_TRUE(session.sent.empty());
  quest(4);
  frame(kNoGateTick);
  EXPECT_EQ(session.sent.size(), 1u);
  clock.advance(999);
  frame(kNoGateTick);
  EXPECT_TRUE(session.sent.empty());
  clock.advance(1);
  frame(kNoGateTick);
  EXPECT_EQ(session.sent.size(), 1u);
}

// The rejected monsters stand 1 pixel away, nearer than the acceptable ones, so a missing filter
// would show as a wrong choice.
TEST_F(AutoTrainNewAccountTest, ClosestMobSkipsDeadOwnedAndOutOfWindowMonsters) {
  me().cx = 100;
  me().cy = 100;
  const auto mob = [](int x, int hp, int maxHp, int status, bool mine) {
    auto m = std::make_shared<Mob>();
    m->x = x;
    m->y = 100;
    m->hp = hp;
    m->maxHp = maxHp;
    m->status = status;
    m->isMobMe = mine;
    GameScr::vMob.addElement(m);
    return m;
  };
  Train::minHPMob = 499;
  Train::maxHPMob = 500;
  mob(101, 500, 500, 1, false);   // not yet standing
  mob(101, 0, 500, 5, false);     // dead
  mob(101, 500, 500, 5, true);    // a player's
  mob(101, 501, 501, 5, false);   // above the window
  mob(101, 498, 498, 5, false);   // below it
  // With nothing but rejected monsters in the list the result is null, which callers have to
  // expect.
  EXPECT_FALSE(Train::ClosestMob());
  const auto farther = mob(130, 499, 499, 2, false);
  const auto first = mob(90, 500, 500, 5, false);
  mob(110, 500, 500, 5, false);   // as near as the one before, later in the list
  // Distances are 30, 10 and 10. On a tie the earlier entry stays, so a later one must be strictly
  // nearer to replace it.
  EXPECT_EQ(Train::ClosestMob(), first);
  (void)farther;
}

}  // namespace

namespace {

using namespace CLIENT_NS;
using Train = AutoTrainNewAccount;

// Puts character 42 at (500, 300) on a 2000 by 1000 map. Questing state is static, so it is reset
// both before and after a test.
class AutoTrainPickTest : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    Train::reset();
    // Moves well past the gap between pick requests, so the first one in a test is not held back.
    clock.advance(100000);
    mapSize(2000, 1000);
    me().charID = 42;
    me().cx = 500;
    me().cy = 300;
  }
  void TearDown() override {
    Train::reset();
    OwnCharFixture::TearDown();
  }
  // Places the item at the character's height, so dx alone is the distance. An owner of -1 means
  // nobody owns it.
  static std::shared_ptr<ItemMap> drop(int id, int owner, int templateId, int dx) {
    auto item = std::make_shared<ItemMap>(owner, id, templateId, 500 + dx, 300, 0);
    item->template_ = std::make_shared<ItemTemplate>();
    item->template_->id = static_cast<int16_t>(templateId);
    item->playerId = owner;
    GameScr::vItemMap.addElement(item);
    return item;
  }
  int picks() const {
    int n = 0;
    for (const int c : commands()) n += c == Cmd::ITEMMAP_MYPICK;
    return n;
  }
  testsupport::FakeClock clock;
};

struct PickCase {
  const char* what;
  int owner, templateId, dx;
  // Walking is seen as a move point being set, teleporting as move messages sent during the call.
  bool qualifies, walks, teleports;
};

class AutoPickTest : public AutoTrainPickTest, public testing::WithParamInterface<PickCase> {};

TEST_P(AutoPickTest, OneItem) {
  const PickCase& c = GetParam();
  drop(9, c.owner, c.templateId, c.dx);
  EXPECT_EQ(Train::AutoPick(), c.qualifies);
  EXPECT_EQ(Train::isPicking, c.qualifies);
  EXPECT_EQ(picks(), c.qualifies ? 1 : 0);
  EXPECT_EQ(me().currentMovePoint != nullptr, c.walks);
  if (c.walks) {
    EXPECT_EQ(me().currentMovePoint->xEnd, 500 + c.dx);
  }
  // Whatever was sent besides pick requests counts as movement.
  EXPECT_EQ(commands().size() > static_cast<size_t>(picks()), c.teleports) << "moves sent";
}

// An own item is picked from where the character stands at 60 pixels, walked to at 80 and
// teleported to at 150. An unowned one qualifies at 60 but not at 70, and another player's does
// not even at 10. Template 74 ignores both owner and distance and causes no movement.
INSTANTIATE_TEST_SUITE_P(
    Distances, AutoPickTest,
    testing::Values(PickCase{"OwnNearStays", 42, 13, 60, true, false, false},
                    PickCase{"OwnAt80IsWalkedTo", 42, 13, 80, true, true, false},
                    PickCase{"OwnAt150IsTeleportedTo", 42, 13, 150, true, false, true},
                    PickCase{"UnownedAt60", -1, 13, 60, true, false, false},
                    PickCase{"UnownedAt70IsIgnored", -1, 13, 70, false, false, false},
                    PickCase{"SomeoneElsesNearIsIgnored", 7, 13, 10, false, false, false},
                    PickCase{"Template74AtAnyDistance", 7, 74, 400, true, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

// Templates 353 and 842 are taken off the map list, and the focus on the first goes with it. The
// remaining two share one request gap, which must exceed 550 ms.
TEST_F(AutoTrainPickTest, DroppedTemplatesVanishAndOneRequestGoesOutPer551Ms) {
  const auto focus = drop(1, 42, 353, 10);
  me().itemFocus = focus;
  drop(2, 42, 842, 10);
  drop(3, 42, 361, 10);
  drop(4, 42, 13, 10);
  EXPECT_TRUE(Train::AutoPick());
  ASSERT_EQ(GameScr::vItemMap.size(), 2);
  EXPECT_FALSE(me().itemFocus);
  // Last to first: item 4 is asked for, item 3 waits for the spacing.
  EXPECT_EQ(picks(), 1);
  EXPECT_EQ(payload(0), (testsupport::Bytes{0, 4}));
  session.sent.clear();
  clock.advance(550);
  Train::AutoPick();
  EXPECT_EQ(picks(), 0);
  clock.advance(1);
  Train::AutoPick();
  EXPECT_EQ(picks(), 1);
  GameScr::vItemMap.removeAllElements();
  EXPECT_FALSE(Train::AutoPick());
  // The flag has to drop when no item is left, because TanSat does not attack while it is set.
  EXPECT_FALSE(Train::isPicking);
}

}  // namespace

namespace {

using namespace CLIENT_NS;
using Train = AutoTrainNewAccount;

// Adds a two-entry monster template table and a fresh skill to the pick set-up, for calling TanSat
// directly.
class AutoTrainFightTest : public AutoTrainPickTest {
 protected:
  void SetUp() override {
    AutoTrainPickTest::SetUp();
    // The template table is static, so the former one is kept and put back in TearDown.
    savedTemplates_ = Mob::arrMobTemplate;
    auto flyer = std::make_shared<MobTemplate>();
    flyer->type = MonsterType::Fly;
    // The position in this table is the templateId given to mob(): 0 is a plain walker, 1 a flyer.
    Mob::arrMobTemplate = {std::make_shared<MobTemplate>(), flyer};
    me().myskill = std::make_shared<Skill>();
  }
  void TearDown() override {
    GameScr::vMob.removeAllElements();
    Mob::arrMobTemplate = savedTemplates_;
    AutoTrainPickTest::TearDown();
  }
  // Offsets are from the character's starting point. The monster is alive and standing, with
  // health 100.
  static std::shared_ptr<Mob> mob(int templateId, int dx, int dy) {
    auto m = std::make_shared<Mob>();
    m->templateId = templateId;
    m->x = 500 + dx;
    m->y = 300 + dy;
    m->hp = m->maxHp = 100;
    m->status = 5;
    GameScr::vMob.addElement(m);
    return m;
  }
  int attacks() const {
    int n = 0;
    for (const int c : commands()) n += c == Cmd::PLAYER_ATTACK_NPC;
    return n;
  }

 private:
  std::vector<std::shared_ptr<MobTemplate>> savedTemplates_;
};

// The flyer is at (530, 260), so the character must end within x 525 to 534 and y 255 to 264, and
// the attack goes out in the same call.
TEST_F(AutoTrainFightTest, AFlyerAboveIsJoinedWithAnOffsetAndAttacked) {
  const auto m = mob(1, 30, -40);
  Train::TanSat();
  EXPECT_EQ(attacks(), 1);
  EXPECT_EQ(me().mobFocus, m);
  EXPECT_GE(me().cx, m->x - 5);
  EXPECT_LE(me().cx, m->x + 4);
  EXPECT_GE(me().cy, m->y - 5);
  EXPECT_LE(me().cy, m->y + 4);
  // The skill was just used: nothing until its cool-down and the margin pass.
  session.sent.clear();
  // The wait is the cool-down plus 100 ms and must be exceeded: at 600 ms nothing is sent, at 601
  // the attack is.
  me().myskill->coolDown = 500;
  clock.advance(600);
  Train::TanSat();
  EXPECT_EQ(attacks(), 0);
  clock.advance(1);
  Train::TanSat();
  EXPECT_EQ(attacks(), 1);
}

TEST_F(AutoTrainFightTest, AWalkerFarOffIsWalkedToNotAttackedAndPickingHoldsTheFight) {
  const auto m = mob(0, 200, 0);
  Train::TanSat();
  EXPECT_EQ(attacks(), 0);
  ASSERT_TRUE(me().currentMovePoint);
  EXPECT_EQ(me().currentMovePoint->xEnd, m->x);
  // Put 20 pixels from the monster, close enough to attack, so the picking flag is what holds the
  // fight until it is cleared.
  me().cx = m->x - 20;
  Train::isPicking = true;
  Train::TanSat();
  EXPECT_EQ(attacks(), 0);
  Train::isPicking = false;
  Train::TanSat();
  EXPECT_EQ(attacks(), 1);
}

TEST_F(AutoTrainFightTest, WithoutPotentialGainedThePositionIsSentAgainEveryThreeSeconds) {
  // Far off, so no attack uses the skill in between.
  mob(0, 200, 0);
  me().cTiemNang = 0;
  // Returns the number of moves sent by a single TanSat call after the given wait.
  const auto movesAfter = [&](int64_t ms) {
    clock.advance(ms);
    session.sent.clear();
    Train::TanSat();
    return moves().size();
  };
  // Starts the stall window now, so the waits below are measured from a known moment.
  Train::lastTimeCheckTN = mSystem::currentTimeMillis();
  EXPECT_EQ(movesAfter(3000), 0u);
  EXPECT_GT(movesAfter(1), 0u);
  EXPECT_EQ(movesAfter(2999), 0u);
  me().cTiemNang = 10;  // gained since
  // 2999 + 2 makes 3001 ms, so the check is due, but potential rose from 0 to 10 and no position
  // is sent. The check still starts a new window with 10 as its base, which is why the next 3001
  // ms without a gain send it again.
  EXPECT_EQ(movesAfter(2), 0u);
  EXPECT_GT(movesAfter(3001), 0u) << "no gain since the last check";
}

}  // namespace
