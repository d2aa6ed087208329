// Healing beans on a fake clock with recorded requests: the eating test's
// percentages and the disciple, the spacing of attempts, the thresholds'
// clamps, the slow beat, the clan's bean requests and donations, and the
// harvest of the home tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/ui/ClanMessage.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/MagicTree.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoPean.h"
#include "mod/automation/ClanUtils.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "platform/Time.h"
#include "tests/mod/support/ResettingFixture.h"
#include "tests/mod/support/Items.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;

// 595 does not fit in one byte: it splits into 2 (595 >> 8) and 83 (595 & 0xFF), so the payload
// check below covers both halves of the id and their order.
constexpr int16_t kBean = 595;

// Every test starts from a healthy character that has no reason to eat, so each one has to create
// the condition it is about. The character, the disciple, the tree and the clan's message list are
// shared statics, which is why they are rebuilt rather than constructed here.
class Beans : public modtest::ResettingFixture {
 protected:
  void TearDown() override {
    // The time scale is global and one test doubles it. Left at 2, it would stretch the slow beat
    // of whatever runs next.
    platform::Time::setTimeScale(1.0f);
    ResettingFixture::TearDown();
  }
  // The table tests also call this before each row, so it has to undo everything a row can change,
  // thresholds and switches included.
  void clean() override {
    AutoPean::Reset();
    *Char::myCharz() = Char();
    *Char::myPetz() = Char();
    me().me = true;
    // Requests carry a player id, and 70 is the one that marks a request as the character's own.
    me().charID = 70;
    me().statusMe = Char::A_STAND;
    me().cHP = me().cHPFull = 1000;
    me().cMP = me().cMPFull = 1000;
    me().havePet = false;
    me().arrItemBag = {modtest::item(kBean, Item::TYPE_DAUTHAN)};
    // The bean count is kept apart from the bag: setting it to 0 stops the eating even though the
    // bean above stays in its slot.
    GameScr::hpPotion = 5;
    GameScr::gI().lastUsePotion = 0;
    GameScr::gI().magicTree.reset();
    ClanMessage::vMessage.removeAllElements();
    // Tick 1 is not a multiple of 60, so a plain Update() in the eating tests does not run the
    // slow beat as well.
    GameCanvas::gameTick = 1;
    TileMap::mapID = 0;
    session.sent.clear();
    if (GameScr::info1->info) GameScr::info1->info->infoWaitToShow.removeAllElements();
  }
  static Char& me() { return *Char::myCharz(); }
  static Char& pet() { return *Char::myPetz(); }
  // The bean uses sent so far.
  int eaten() const { return count(Cmd::USE_ITEM); }
  int count(int8_t command) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& m : session.sent) n += m.command == command;
    return n;
  }
  // One eating test, the game's own bean gap out of the way.
  bool eatsOnce() {
    session.sent.clear();
    GameScr::gI().lastUsePotion = 0;
    // Called directly, so the result does not depend on the eating switch, which is off after a
    // reset. Comparing with exactly 1 makes a doubled request fail as well.
    AutoPean::CheckAndEatPean();
    return eaten() == 1;
  }
  std::vector<int> donations() const {
    std::vector<int> ids;
    for (const auto& m : session.sent) {
      if (m.command != Cmd::CLAN_DONATE) continue;
      // The request id is read back from the message's data as a 32-bit number, so the tests
      // compare ids and their order rather than bytes.
      ids.push_back(int32At(m.getData()));
    }
    return ids;
  }
  // Puts the request into the list that donations are made from. With recieve below maxCap it is
  // open; 5 of 5 is full.
  static std::shared_ptr<ClanMessage> request(int id, int playerId, int recieve, int maxCap,
                                              int type = ClanMessage::TYPE_REQUEST_PEA) {
    auto m = std::make_shared<ClanMessage>();
    m->id = id;
    m->type = type;
    m->playerId = playerId;
    m->recieve = recieve;
    m->maxCap = maxCap;
    ClanMessage::vMessage.addElement(m);
    return m;
  }
  static std::shared_ptr<MagicTree> tree(int beans) {
    auto t = std::make_shared<MagicTree>(0, 0, 100, 200, MagicTree::kTemplateId, 0);
    t->currPeas = beans;
    // Installs the tree as the current one. The caller keeps the same object and can still set its
    // upgrade and effect flags afterwards.
    GameScr::gI().magicTree = t;
    return t;
  }

  testsupport::FakeClock clock;
};

TEST_F(Beans, OwnPercentagesAreWholeNumbersAndEitherPointCanEat) {
  struct Case {
    int hp, hpFull, mp, mpFull, hpThreshold;
    bool eats;
  };
  // Points are turned into a whole percentage first and then compared inclusively: 309 of 1000
  // gives 30 and eats at 30, while 310 gives 31 and does not. With 2,000,000,000 points the
  // multiplication by 100 would not fit in 32 bits. A maximum of 0 takes that point out of the
  // decision instead of dividing by it.
  const Case cases[] = {
      {309, 1000, 1000, 1000, 30, true},    // 30.9 truncates to 30
      {310, 1000, 1000, 1000, 30, false},   // 31
      {300, 1000, 1000, 1000, 30, true},    // exactly at the threshold
      {999, 100000, 1000, 1000, 5, true},   // 0 percent eats at any threshold
      {1000, 1000, 200, 1000, 30, true},    // full HP, KI at 20 %
      {1000, 1000, 201, 1000, 30, true},    // KI 20.1 % truncates to 20
      {1000, 1000, 210, 1000, 30, false},   // 21
      {5, 0, 210, 1000, 30, false},         // no maximum HP: only KI decides
      {5, 0, 200, 1000, 30, true},
      {300, 1000, 0, 0, 30, true},          // no maximum KI: only HP decides
      {310, 1000, 0, 0, 30, false},
      {2'000'000'000, 2'000'000'000, 1000, 1000, 95, false},  // no overflow on big points
      {1'800'000'000, 2'000'000'000, 1000, 1000, 95, true},
  };
  for (const auto& c : cases) {
    clean();
    me().cHP = c.hp;
    me().cHPFull = c.hpFull;
    me().cMP = c.mp;
    me().cMPFull = c.mpFull;
    // The KI threshold keeps its default of 20, which is what the KI rows are measured against.
    AutoPean::hpThreshold = c.hpThreshold;
    EXPECT_EQ(eatsOnce(), c.eats) << c.hp << "/" << c.hpFull << " " << c.mp << "/" << c.mpFull;
  }
}

TEST_F(Beans, TheBeanIsTheGamesOwnUseOfTheFirstBeanInTheBag) {
  me().cHP = 100;
  ASSERT_TRUE(eatsOnce());
  const auto d = session.sent.front().getData();
  // Use (0), from the bag (1), by template (-1), the bean's template.
  EXPECT_EQ(d, (std::vector<int8_t>{0, 1, -1, kBean >> 8, static_cast<int8_t>(kBean & 0xFF)}));
  // The fake clock has not moved since the attempt, so the stamp has to match to the millisecond.
  EXPECT_EQ(AutoPean::lastTimeEatPean, platform::Time::utcMillis());
}

TEST_F(Beans, NothingIsEatenWithoutBeansOrALivingCharacter) {
  me().cHP = 10;
  // Shows first that these points do lead to eating, so each refusal below comes from the one
  // condition changed before it.
  ASSERT_TRUE(eatsOnce());
  GameScr::hpPotion = 0;
  EXPECT_FALSE(eatsOnce()) << "no beans left";
  GameScr::hpPotion = 1;
  me().isDie = true;
  EXPECT_FALSE(eatsOnce()) << "dead";
  me().isDie = false;
  // 0 HP is 0 percent and would pass any threshold, so it needs its own refusal even when the
  // death flag is not set.
  me().cHP = 0;
  EXPECT_FALSE(eatsOnce()) << "no HP";
}

// The character's own HP and KI stay full in every row, so a bean can be eaten here on the
// disciple's account alone.
TEST_F(Beans, TheDiscipleCountsByHpAndStaminaOnlyWhenAskedFor) {
  struct Case {
    bool forPet, havePet, dead;
    int hp, hpFull, stamina, mp;
    bool eats;
  };
  // Stamina below 5 is enough by itself, and so is HP at or under the shared threshold of 30. The
  // rows with stamina 0 would all eat if the switch, the disciple's presence, its life, its HP or
  // its maximum HP were not checked first.
  const Case cases[] = {
      {true, true, false, 1000, 1000, 4, 1000, true},    // stamina 4 with full HP
      {true, true, false, 1000, 1000, 5, 1000, false},   // stamina 5
      {true, true, false, 300, 1000, 100, 1000, true},   // HP at the threshold
      {true, true, false, 1000, 1000, 100, 0, false},    // its KI is not looked at
      {false, true, false, 1000, 1000, 0, 1000, false},  // not asked for
      {true, false, false, 1000, 1000, 0, 1000, false},  // no disciple
      {true, true, true, 1000, 1000, 0, 1000, false},    // dead disciple
      {true, true, false, 0, 1000, 0, 1000, false},      // no HP
      {true, true, false, 10, 0, 0, 1000, false},        // no maximum HP
  };
  for (const auto& c : cases) {
    clean();
    AutoPean::isAutoEatForPet = c.forPet;
    me().havePet = c.havePet;
    pet().isDie = c.dead;
    pet().cHP = c.hp;
    pet().cHPFull = c.hpFull;
    pet().cStamina = c.stamina;
    pet().cMP = c.mp;
    // With a maximum of 1000, the row with 0 KI stands at 0 percent, so its refusal shows that KI
    // plays no part rather than that the maximum was missing.
    pet().cMPFull = 1000;
    EXPECT_EQ(eatsOnce(), c.eats) << c.forPet << c.havePet << c.dead << " " << c.hp << "/" << c.hpFull << " stamina "
                                  << c.stamina;
  }
}

TEST_F(Beans, AttemptsAreMoreThan600MsApartRefusedOnesIncluded) {
  me().cHP = 100;
  AutoPean::isAutoEat = true;
  std::vector<int64_t> attempts;
  int64_t last = 0;
  // 40 polls 50 ms apart cover 2 seconds. At 600 ms the gap is not yet exceeded, so the next
  // attempt falls on the poll at 650.
  for (int i = 0; i < 40; ++i) {
    AutoPean::Update();
    // A changed stamp is the sign of an attempt, whether or not a request went out.
    if (AutoPean::lastTimeEatPean != last) attempts.push_back(last = AutoPean::lastTimeEatPean);
    clock.advance(50);
  }
  ASSERT_GE(attempts.size(), 3u);
  for (size_t i = 1; i < attempts.size(); ++i) EXPECT_EQ(attempts[i] - attempts[i - 1], 650) << i;

  // The game refuses a blinded character's bean: the attempt still counts.
  me().blindEff = true;
  const int64_t before = AutoPean::lastTimeEatPean;
  // The loop left the clock somewhere past the last attempt; putting it back on that attempt makes
  // the next 600 ms exact.
  clock.setUtc(before);
  clock.advance(600);
  AutoPean::Update();
  EXPECT_EQ(AutoPean::lastTimeEatPean, before) << "600 ms is not enough";
  clock.advance(1);
  session.sent.clear();
  AutoPean::Update();
  // No request leaves, yet the stamp moves on to 601 ms, so a refused bean is not retried on every
  // update.
  EXPECT_EQ(eaten(), 0);
  EXPECT_EQ(AutoPean::lastTimeEatPean, before + 601);
}

TEST_F(Beans, ThresholdCommandsClampSwitchEatingOnAndSay) {
  struct Case {
    const char* line;
    int hp, ki;
    const char* info;
  };
  // Values are held between 5 and 95, and a command changes its own threshold while the other
  // keeps its default (30 for HP, 20 for KI). The last rows show that the number may follow
  // without a space and that case does not matter.
  const Case cases[] = {
      {"adhp 0", 5, 20, "Auto ăn đậu: HP <= 5%"},    {"adhp 200", 95, 20, "Auto ăn đậu: HP <= 95%"},
      {"adhp 3", 5, 20, "Auto ăn đậu: HP <= 5%"},    {"adhp 6", 6, 20, "Auto ăn đậu: HP <= 6%"},
      {"adki 120", 30, 95, "Auto ăn đậu: KI <= 95%"}, {"adki -7", 30, 5, "Auto ăn đậu: KI <= 5%"},
      {"ad40", 40, 20, "Auto ăn đậu: HP <= 40%"},     {"ADHP55", 55, 20, "Auto ăn đậu: HP <= 55%"},
  };
  for (const auto& c : cases) {
    // Resets the switch too, so finding it on afterwards is the work of this row's command.
    clean();
    ASSERT_TRUE(ChatCommandHandler::handleChatText(c.line)) << c.line;
    EXPECT_EQ(AutoPean::hpThreshold, c.hp) << c.line;
    EXPECT_EQ(AutoPean::mpThreshold, c.ki) << c.line;
    EXPECT_TRUE(AutoPean::isAutoEat) << c.line;
    EXPECT_EQ(lastInfo(), c.info) << c.line;
  }
}

TEST_F(Beans, TheEatSwitchSaysItsStateWithTheThresholds) {
  AutoPean::hpThreshold = 40;
  ASSERT_TRUE(ChatCommandHandler::handleChatText("ad"));
  EXPECT_TRUE(AutoPean::isAutoEat);
  EXPECT_EQ(lastInfo(), "Auto ăn đậu: Bật (HP<=40%, KI<=20%)");
  // The same command again turns eating off, and the message then leaves out the thresholds.
  ASSERT_TRUE(ChatCommandHandler::handleChatText("ad"));
  EXPECT_FALSE(AutoPean::isAutoEat);
  EXPECT_EQ(lastInfo(), "Auto ăn đậu: Tắt");
}

TEST_F(Beans, TheClanSwitchesRunTheBeatAtOnceButNeverSwitchEatingOn) {
  me().cHP = 10;  // would eat, were eating on
  AutoPean::setAutoRequest(true);
  EXPECT_EQ(count(Cmd::CLAN_MESSAGE), 1) << "the first request goes out at once";
  EXPECT_EQ(session.sent.front().getData(), (std::vector<int8_t>{ClanMessage::TYPE_REQUEST_PEA}));
  // Player 71 is another member and 0 of 5 beans have arrived, so this request is open when the
  // donation switch is set.
  request(9, 71, 0, 5);
  AutoPean::setAutoDonate(true);
  EXPECT_EQ(donations(), (std::vector<int>{9}));
  tree(3);
  // The harvest needs both a ripe tree and the character's own home map, so both are in place
  // before the switch runs the beat.
  TileMap::mapID = 21;  // the Earth character's home
  AutoPean::setAutoHarvest(true);
  EXPECT_EQ(count(Cmd::OPEN_UI_MENU), 1);
  EXPECT_FALSE(AutoPean::isAutoEat);
  AutoPean::Update();
  EXPECT_EQ(eaten(), 0);

  // Clears what the three switches sent, so that anything found below could come only from
  // switching off.
  session.sent.clear();
  AutoPean::setAutoDonate(false);
  AutoPean::setAutoHarvest(false);
  AutoPean::setAutoRequest(false);
  EXPECT_TRUE(session.sent.empty()) << "switching off only stores the flag";
}

TEST_F(Beans, TheSlowBeatRunsEvery60TicksScaledByTheGameSpeed) {
  // Nothing here raises the received count, so the request stays open and a donation shows that
  // the beat ran on that tick.
  request(9, 71, 0, 5);
  AutoPean::setAutoDonate(true);
  const auto donatedAt = [&](int tick) {
    session.sent.clear();
    GameCanvas::gameTick = tick;
    AutoPean::Update();
    return !donations().empty();
  };
  EXPECT_TRUE(donatedAt(0));
  EXPECT_TRUE(donatedAt(120));
  EXPECT_FALSE(donatedAt(59));
  EXPECT_FALSE(donatedAt(61));
  // At double speed the interval is 60 x 2 = 120 ticks, so tick 60 no longer triggers a beat and
  // tick 120 still does.
  platform::Time::setTimeScale(2.0f);
  EXPECT_FALSE(donatedAt(60));
  EXPECT_TRUE(donatedAt(120));
}

TEST_F(Beans, TheClanIsAskedAtMostEveryFiveMinutesOfTheSteadyClock) {
  AutoPean::setAutoRequest(true);
  ASSERT_EQ(count(Cmd::CLAN_MESSAGE), 1);
  // Runs the beat directly, so the tick count plays no part and the time since the last request
  // alone decides.
  const auto beat = [&] {
    session.sent.clear();
    AutoPean::HandleMagicBeans();
    return count(Cmd::CLAN_MESSAGE);
  };
  // One millisecond short of the interval.
  clock.advance(ClanUtils::PeanRequestIntervalMs - 1);
  EXPECT_EQ(beat(), 0);
  // Switching it on again while the last request is recent sends nothing.
  AutoPean::setAutoRequest(false);
  session.sent.clear();
  // Switching on runs the beat at once, but the time of the last request survives the switch, so
  // toggling cannot shorten the wait.
  AutoPean::setAutoRequest(true);
  EXPECT_EQ(count(Cmd::CLAN_MESSAGE), 0);
  clock.advance(1);
  // The interval is inclusive: exactly the full length is enough. The request starts a new wait,
  // so the second beat at the same instant sends nothing.
  EXPECT_EQ(beat(), 1);
  EXPECT_EQ(beat(), 0);
  // A wall clock set back an hour does not hold the next one up.
  clock.setUtc(platform::Time::utcMillis() - 3'600'000);
  // If the wait were measured by the wall clock, this moment would still lie before the last
  // request and nothing would be sent.
  clock.advance(ClanUtils::PeanRequestIntervalMs);
  EXPECT_EQ(beat(), 1);
}

TEST_F(Beans, DonationsGoToEveryOpenRequestOfAnotherMemberInListOrder) {
  // Player 70 is the character itself, so this request is skipped although it is open.
  request(1, 70, 0, 5);   // the own request
  request(2, 71, 2, 5);   // open
  request(3, 72, 5, 5);   // full
  request(4, 73, 0, 0, ClanMessage::TYPE_CHAT);
  request(5, 74, 0, 5, ClanMessage::TYPE_REQUEST_JOIN);
  request(6, 75, 4, 5);   // open
  request(7, 76, 6, 5);   // past its cap
  EXPECT_TRUE(ClanUtils::CanDonatePeans());
  AutoPean::setAutoDonate(true);
  EXPECT_EQ(donations(), (std::vector<int>{2, 6}));
  // The next beat gives again to what is still open.
  session.sent.clear();
  // A multiple of 60, so this Update() runs the slow beat.
  GameCanvas::gameTick = 60;
  AutoPean::Update();
  // The received counts come from the list, which nobody updated here, so both requests still read
  // as open and get another bean.
  EXPECT_EQ(donations(), (std::vector<int>{2, 6}));

  ClanMessage::vMessage.removeAllElements();
  // An open request of one's own is not enough to make donating possible.
  request(1, 70, 0, 5);
  EXPECT_FALSE(ClanUtils::CanDonatePeans());
}

TEST_F(Beans, TheHomeTreeIsHarvestedWhenRipeAndIdle) {
  struct Case {
    int map, gender;
    bool hasTree, upgrading, effect;
    int beans;
    bool harvests;
  };
  // Home is map 21 plus the gender, so gender 0 on map 22 is on someone else's map. The tree must
  // also exist, hold at least one bean, and be neither upgrading nor in the middle of its effect.
  const Case cases[] = {
      {21, 0, true, false, false, 3, true},  {22, 1, true, false, false, 1, true},
      {23, 2, true, false, false, 3, true},  {22, 0, true, false, false, 3, false},  // away from home
      {21, 0, false, false, false, 0, false}, {21, 0, true, true, false, 3, false},  // upgrading
      {21, 0, true, false, true, 3, false},  {21, 0, true, false, false, 0, false},  // no ripe bean
  };
  for (const auto& c : cases) {
    clean();
    TileMap::mapID = c.map;
    me().cgender = c.gender;
    if (c.hasTree) {
      const auto t = tree(c.beans);
      t->isUpdate = c.upgrading;
      t->isPeasEffect = c.effect;
    }
    AutoPean::HarvestMagicTree();
    if (!c.harvests) {
      EXPECT_TRUE(session.sent.empty()) << c.map << " " << c.gender;
      // The checks below expect two requests, so a row without a harvest has to stop here.
      continue;
    }
    // Harvesting takes two requests in this order: opening the menu of 4, then confirming its
    // entry 0.
    ASSERT_EQ(session.sent.size(), 2u);
    EXPECT_EQ(session.sent[0].command, Cmd::OPEN_UI_MENU);
    EXPECT_EQ(session.sent[0].getData(), (std::vector<int8_t>{0, 4}));
    EXPECT_EQ(session.sent[1].command, Cmd::OPEN_UI_CONFIRM);
    EXPECT_EQ(session.sent[1].getData(), (std::vector<int8_t>{0, 4, 0}));
  }
}

}  // namespace
