// The effect timers: the one-second count-down with its side rules, the
// derivation from a character's state, the stored characters that outlive
// the zone and the own timed-icon bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ui/ClanImage.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTime.h"
#include "client/world/TileMap.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "mod/overlays/CharEffectMain.h"
#include "mod/overlays/CharEffectTime.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;

// Counts as an event map for the black star, whereas map 0 does not. The own bar's icon id is
// derived from it: 2400 - 86 = 2314.
constexpr int kEventMap = 86;
// Key under which a test stores emblem frames in ClanImage::idImages; a character with this value
// in its bag field is taken to carry that emblem.
constexpr int kEmblem = 40;

class CharEffectTest : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    CharEffectMain::Reset();
    clock.advance(10'000);
  }
  void TearDown() override {
    CharEffectMain::Reset();
    OwnCharFixture::TearDown();
  }
  // The zone list holds a second reference to the character, so a test that wants it gone must
  // empty the list and also drop the returned pointer.
  static std::shared_ptr<Char> zoneChar(int id) {
    auto c = std::make_shared<Char>();
    c->charID = id;
    c->cName = "p" + std::to_string(id);
    GameScr::vCharInMap.addElement(c);
    return c;
  }
  // One frame later: the clock moves, the character's state is read again.
  void second(const std::shared_ptr<Char>& c, int ms = 1000) {
    // The clock has to move before the update, which measures the time since the last tick. The
    // default of 1000 ms is exactly enough for one count.
    clock.advance(ms);
    CharEffectMain::UpdateChar(c);
  }
  // Icon ids of the own character's timed-icon bar, in list order, so a comparison checks both the
  // content and the sequence.
  static std::vector<int> barIcons() {
    std::vector<int> out;
    for (const auto& t : Char::vItemTime) out.push_back(t->idIcon);
    return out;
  }

  testsupport::FakeClock clock;
};

// Every count with its last tick and the flag its end clears.
struct Timer {
  // The members below are pointers to members, which lets one loop run the same checks on every
  // count. A new count in CharEffectTime needs its own row in the table to be covered.
  const char* name;
  int CharEffectTime::*seconds;
  int64_t CharEffectTime::*last;
  bool CharEffectTime::*endsWith;  // cleared when the count reaches 0; null: none
};
const Timer kTimers[] = {
    {"black star", &CharEffectTime::timeHoldingBlackStarLumora, &CharEffectTime::lastTimeHoldingBlackStarLumora,
     nullptr},
    {"hypnosis", &CharEffectTime::timeHypnotized, &CharEffectTime::lastTimeHypnotized,
     &CharEffectTime::isHypnotizedByMe},
    {"monkey", &CharEffectTime::timeMonkey, &CharEffectTime::lastTimeMonkey, nullptr},
    {"whistle", &CharEffectTime::timeHuytSao, &CharEffectTime::lastTimeHuytSao, &CharEffectTime::hasHuytSao},
    {"shield", &CharEffectTime::timeShield, &CharEffectTime::lastTimeShield, nullptr},
    {"teleport", &CharEffectTime::timeTeleported, &CharEffectTime::lastTimeTeleported, nullptr},
    {"hold", &CharEffectTime::timeTied, &CharEffectTime::lastTimeTied, &CharEffectTime::isTiedByMe},
    {"mob", &CharEffectTime::timeMobMe, &CharEffectTime::lastTimeMobMe, nullptr},
    {"solar flare", &CharEffectTime::timeTDHS, &CharEffectTime::lastTimeTDHS, nullptr},
    {"stone", &CharEffectTime::timeStone, &CharEffectTime::lastTimeStoned, nullptr},
    {"chocolate", &CharEffectTime::timeChocolate, &CharEffectTime::lastTimeChocolated, nullptr},
    {"self explosion", &CharEffectTime::timeSelfExplode, &CharEffectTime::lastTimeSelfExplode, nullptr},
    {"QCKK", &CharEffectTime::timeQCKK, &CharEffectTime::lastTimeQCKK, nullptr},
};

TEST_F(CharEffectTest, EveryCountLosesOneSecondPerUpdateAtMostAndItsEndClearsItsCompanion) {
  for (const Timer& t : kTimers) {
    SCOPED_TRACE(t.name);
    CharEffectTime e;
    e.*t.seconds = 2;
    // The last tick starts at the present, so the 999 ms that follow fall one short of a full
    // second.
    e.*t.last = mSystem::currentTimeMillis();
    if (t.endsWith) e.*t.endsWith = true;
    clock.advance(999);
    e.Update();
    EXPECT_EQ(e.*t.seconds, 2) << "not a second yet";
    clock.advance(60'000);
    e.Update();
    EXPECT_EQ(e.*t.seconds, 1) << "a minute's gap costs one second";
    // The clock has not moved since the previous update. Had the last tick advanced by only 1000
    // ms instead of jumping to the present, the 59 seconds left over would take another count
    // here.
    e.Update();
    EXPECT_EQ(e.*t.seconds, 1) << "the gap was used up by the last tick";
    if (t.endsWith) {
      EXPECT_TRUE(e.*t.endsWith) << "still running";
    }
    clock.advance(1000);
    e.Update();
    EXPECT_EQ(e.*t.seconds, 0);
    if (t.endsWith) {
      EXPECT_FALSE(e.*t.endsWith) << "ended with its count";
    }
    clock.advance(1000);
    e.Update();
    EXPECT_EQ(e.*t.seconds, 0) << "never below 0";
  }
}

TEST_F(CharEffectTest, AnyEffectIsARunningCountOrTheSylvanFlagAlone) {
  CharEffectTime e;
  EXPECT_FALSE(e.HasAnyEffect());
  e.hasSylvanLumora = true;
  EXPECT_TRUE(e.HasAnyEffect());
  e.hasSylvanLumora = false;
  // The answer comes from the seconds, not from the has-flags. Sylvan is the exception because it
  // has no count of its own.
  e.hasShield = true;  // a flag without seconds is nothing running
  EXPECT_FALSE(e.HasAnyEffect());
  e.timeQCKK = 1;
  EXPECT_TRUE(e.HasAnyEffect());
}

TEST_F(CharEffectTest, TheWhistleRunsItsThirtyTwoSecondsAfterTheStateEndsTheShieldEndsAtOnce) {
  auto c = zoneChar(7);
  c->huytSao = true;
  c->protectEff = true;
  CharEffectMain::UpdateChar(c);
  // A reference into the character's own record, so the checks below see each later update without
  // fetching it again.
  const CharEffectTime& e = *c->charEffectTime;
  EXPECT_EQ(e.timeHuytSao, 32);
  EXPECT_TRUE(e.hasShield);
  c->huytSao = false;
  c->protectEff = false;
  // The state is gone before this second passes. The whistle merely ticks from 32 to 31, while the
  // shield's seconds are dropped to 0 together with its flag.
  second(c);
  EXPECT_FALSE(e.hasShield);
  EXPECT_EQ(e.timeShield, 0);
  EXPECT_TRUE(e.hasHuytSao);
  EXPECT_EQ(e.timeHuytSao, 31);
  // One second has passed already; thirty more leave 31 - 30 = 1, and the last one after the loop
  // brings the count to 0, which clears the flag.
  for (int i = 0; i < 30; ++i) second(c);
  EXPECT_TRUE(e.hasHuytSao);
  EXPECT_EQ(e.timeHuytSao, 1);
  second(c);
  EXPECT_FALSE(e.hasHuytSao);
}

TEST_F(CharEffectTest, StateEffectsStartOnceAndTheFreezeFollowsItsSecondsEveryCall) {
  auto c = zoneChar(7);
  c->stone = true;
  c->isFreez = true;
  // The timer is set to one more than these seconds: 4 gives 5. As the field stays at 4, the next
  // update gives 5 again, while the stone count falls from 6 to 5.
  c->freezSeconds = 4;
  CharEffectMain::UpdateChar(c);
  const CharEffectTime& e = *c->charEffectTime;
  EXPECT_EQ(e.timeStone, 6);
  EXPECT_EQ(e.timeTDHS, 5);
  second(c);
  EXPECT_EQ(e.timeStone, 5) << "a running count is not restarted";
  EXPECT_EQ(e.timeTDHS, 5) << "the freeze is set from its seconds on every call";
  // Chocolate is recognised by head, body and leg together. Changing the leg alone is enough to
  // end it at once, with its remaining seconds set to 0.
  c->head = 412;
  c->body = 413;
  c->leg = 414;
  second(c);
  EXPECT_TRUE(e.isChocolate);
  EXPECT_EQ(e.timeChocolate, 32);
  c->leg = 4;
  second(c);
  EXPECT_FALSE(e.isChocolate);
  EXPECT_EQ(e.timeChocolate, 0);
}

TEST_F(CharEffectTest, LumoraHoldersFollowTheirEmblemFrames) {
  struct Case {
    const char* name;
    std::vector<int16_t> frames;
    int map;
    bool blackStar, sylvan;
  };
  // The order of the frames matters. On an event map a black star frame ends the search, so {2322,
  // 2287} never gets to Sylvan, while {2287, 2322} finds both. Off the event maps 2322 is passed
  // over and the Sylvan frame behind it still counts.
  const Case cases[] = {
      {"Sylvan then black star", {2287, 2322}, kEventMap, true, true},
      {"black star then Sylvan", {2322, 2287}, kEventMap, true, false},
      {"Sylvan only", {5, 2287}, kEventMap, false, true},
      {"no frames", {}, kEventMap, false, false},
      {"black star outside the event maps", {2322, 2287}, 0, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ClanImage::idImages.put(kEmblem, k.frames);
    TileMap::mapID = k.map;
    // A new character for each case, so no flag or running count is left from the one before.
    auto c = std::make_shared<Char>();
    c->charID = 9;
    c->bag = kEmblem;
    CharEffectMain::UpdateChar(c);
    EXPECT_EQ(c->charEffectTime->hasBlackStarLumora, k.blackStar);
    EXPECT_EQ(c->charEffectTime->timeHoldingBlackStarLumora, k.blackStar ? 302 : 0);
    EXPECT_EQ(c->charEffectTime->hasSylvanLumora, k.sylvan);
  }
}

TEST_F(CharEffectTest, AStoredCharacterCountsDownAwayAndANewObjectTakesItsSecondsOver) {
  auto c = zoneChar(7);
  c->protectEff = true;
  // The first update only starts the shield's count; it is the second that finds it running and
  // stores the character.
  CharEffectMain::UpdateChar(c);
  CharEffectMain::UpdateChar(c);  // running now: stored
  ASSERT_EQ(CharEffectMain::storedChars.size(), 1u);
  CharEffectMain::UpdateChar(c);
  EXPECT_EQ(CharEffectMain::storedChars.size(), 1u) << "one entry per id";
  const int start = c->charEffectTime->timeShield;
  GameScr::vCharInMap.removeAllElements();
  c.reset();  // the zone let go of it; the stored entry keeps it
  // The zone list is empty now, so these three seconds can only be counted through the stored
  // entry.
  for (int i = 0; i < 3; ++i) {
    clock.advance(1000);
    CharEffectMain::Update();
  }
  // A different object with the same id, as when a player comes back into the zone. The clock
  // stands still until the check, so the seconds taken over must be exactly start - 3.
  auto back = zoneChar(7);
  CharEffectMain::Update();
  EXPECT_EQ(back->charEffectTime->timeShield, start - 3);
  EXPECT_EQ(CharEffectMain::storedChars.front(), back);
  EXPECT_TRUE(CharEffectMain::isContains(7));
  EXPECT_FALSE(CharEffectMain::isContains(8));
}

TEST_F(CharEffectTest, ARecordWithNothingRunningLeavesTheStore) {
  auto c = zoneChar(7);
  c->isFlyAndCharge = true;
  CharEffectMain::UpdateChar(c);
  CharEffectMain::UpdateChar(c);
  ASSERT_EQ(CharEffectMain::storedChars.size(), 1u);
  c->isFlyAndCharge = false;
  // Two steps are needed: this call ends the effect because its state is gone, and Update() then
  // drops the record that has nothing running.
  CharEffectMain::UpdateChar(c);
  CharEffectMain::Update();
  EXPECT_TRUE(CharEffectMain::storedChars.empty());
}

TEST_F(CharEffectTest, TheOwnBlackStarEntryKeepsItsIconIdAcrossAMapChange) {
  ClanImage::idImages.put(kEmblem, {2322});
  TileMap::mapID = kEventMap;
  me().bag = kEmblem;
  // An unrelated entry that has to survive both the adding and the removal of the black star's.
  Char::vItemTime.addElement(std::make_shared<ItemTime>(int16_t{5}, 60));
  CharEffectMain::UpdateChar(Char::myCharz());
  // Works from the flags that UpdateChar has just derived, so the two calls must come in this
  // order.
  CharEffectMain::updateMe();
  EXPECT_EQ(barIcons(), (std::vector<int>{5, 2400 - kEventMap}));
  CharEffectMain::updateMe();
  EXPECT_EQ(barIcons().size(), 2u) << "added once";
  // Worked out anew on this map, the icon id would be 2400 - 0 = 2400 and match no entry. The
  // removal has to use the 2314 the entry was added with.
  TileMap::mapID = 0;
  CharEffectMain::UpdateChar(Char::myCharz());
  CharEffectMain::updateMe();
  EXPECT_EQ(barIcons(), (std::vector<int>{5}));
}

TEST_F(CharEffectTest, RemoveElementTakesTheFirstEntryOfTheSameKindOnly) {
  const auto add = [](int16_t icon, int s, bool equivalent) {
    Char::vItemTime.addElement(std::make_shared<ItemTime>(icon, s, equivalent));
  };
  add(3779, 10, true);
  add(3779, 20, false);
  add(3779, 30, false);
  // The bool as second argument makes the entry endless instead of giving it seconds; its time
  // reads 0, which is the last value expected below.
  Char::vItemTime.addElement(std::make_shared<ItemTime>(int16_t{3779}, true));
  ItemTime probe;
  probe.idIcon = 3779;
  // The probe is neither equivalent nor endless, so the entry of 10 seconds is passed over
  // although its icon matches. The one of 20 is the first of the same kind and goes, and the one
  // of 30 stays.
  CharEffectMain::removeElement(probe);
  std::vector<int> left;
  for (const auto& t : Char::vItemTime) left.push_back(t->time);
  EXPECT_EQ(left, (std::vector<int>{10, 30, 0})) << "the equivalent and the endless entries stay";
  probe.idIcon = 1;
  CharEffectMain::removeElement(probe);
  EXPECT_EQ(Char::vItemTime.size(), 3);
}

TEST_F(CharEffectTest, OwnEffectsEnterAndLeaveTheOwnBar) {
  auto& e = *me().charEffectTime;
  // The flags are set by hand and without seconds: the own bar follows the flags alone, adding an
  // entry when one is set and removing it when it is cleared.
  e.isTied = true;
  e.hasMonkey = true;
  CharEffectMain::updateMe();
  EXPECT_EQ(barIcons(), (std::vector<int>{3779, 718}));
  e.isTied = false;
  CharEffectMain::updateMe();
  EXPECT_EQ(barIcons(), (std::vector<int>{718}));
  e.hasMonkey = false;
  CharEffectMain::updateMe();
  EXPECT_TRUE(barIcons().empty());
}

TEST_F(CharEffectTest, HoldsMarkTheHeldAndTheOwnBar) {
  auto other = zoneChar(7);
  // The holder comes first, the held second. The held character gets the flag and the seconds, but
  // the own bar also shows the icon when the own character is the holder.
  CharEffectMain::AddCharHoldChar(Char::myCharz(), other);
  EXPECT_TRUE(other->charEffectTime->isTied);
  EXPECT_GT(other->charEffectTime->timeTied, 0);
  EXPECT_EQ(barIcons(), (std::vector<int>{3779}));
  CharEffectMain::AddCharHoldChar(other, Char::myCharz());
  EXPECT_EQ(barIcons().size(), 1u) << "another's hold is not in the own bar";
  CharEffectMain::RemoveHold(Char::myCharz());
  EXPECT_TRUE(barIcons().empty());
}

TEST_F(CharEffectTest, ACharacterTheServerLetGoIsTiedNoLongerAndOneStillHeldStays) {
  auto held = zoneChar(7);
  CharEffectMain::AddCharHoldChar(zoneChar(8), held);
  held->charEffectTime->isTiedByMe = true;
  // A nonzero holdEffID means the character is still held, so RemoveHold leaves the flag and the
  // seconds alone. With 0 it clears both, and the own-hold mark as well.
  held->holdEffID = 32;  // another hold on it goes on
  CharEffectMain::RemoveHold(held);
  EXPECT_TRUE(held->charEffectTime->isTied);
  EXPECT_GT(held->charEffectTime->timeTied, 0);
  held->holdEffID = 0;
  CharEffectMain::RemoveHold(held);
  EXPECT_FALSE(held->charEffectTime->isTied);
  EXPECT_EQ(held->charEffectTime->timeTied, 0);
  EXPECT_FALSE(held->charEffectTime->isTiedByMe);
  EXPECT_TRUE(CharEffectMain::EffectLabels(*held).empty());
}

TEST_F(CharEffectTest, TheToggleIsAStoredOnOffItem) {
  const auto item = CharEffectMain::ShowTargetInfoItem();
  // CharEffectWorldTest finds the menu row by this id, so the two have to change together.
  EXPECT_EQ(item->ID, "ShowTargetInfo_Toggle");
  EXPECT_EQ(item->RMSName, "show_target_info");
  // Checks that no such callback is set at all; it does not call one.
  EXPECT_FALSE(item->GetIsDisabled);
  // Setter and getter work on the same CharEffectMain::isEnabled, the switch the bar obeys when it
  // paints.
  item->SetValueAction(true);
  EXPECT_TRUE(CharEffectMain::isEnabled);
  EXPECT_TRUE(item->GetValueFunc());
}

}  // namespace
