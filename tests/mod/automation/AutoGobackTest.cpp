// The return after death against a recorded session, a hand-moved clock and
// a stand-in travel controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoGoback.h"
#include "mod/foundation/Strings.h"
#include "tests/mod/automation/AutoTravelRecorder.h"
#include "tests/mod/support/Items.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using modtest::AutoTravelRecorder;

constexpr int kHome = 21;  // race 0
// Just over the second that Update wants between two counted ticks, so each tick() counts.
constexpr int kTick = 1001;
// The ground's top in the test grid.
constexpr int kGround = 96;

// Each test sets the character's place and life directly, then moves the clock and calls Update
// once per tick. The requests of that tick are read from the session, and the trips from the
// travel recorder. AutoGoback keeps its state in statics, so it is reset both before and after
// each test.
class AutoGobackTest : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    Strings::LoadLanguage(0);
    AutoGoback::reset();
    // 10 x 6 cells, ground in row 4 (top at y 96).
    grid({"..........", "..........", "..........", "..........", "==========", ".........."});
    TileMap::mapNames = {};
    mapNames(30);
    at(5, 3, 100, kGround);
    me().cHP = me().cHPFull = 100;
    me().statusMe = Char::A_STAND;
    GameScr::gI().lastUsePotion = 0;
  }
  void TearDown() override {
    AutoGoback::reset();
    OwnCharFixture::TearDown();
  }

  // Only the client's own state changes here and nothing is sent, so it stands for an arrival the
  // server has already made. The map name follows the id because the mode 2 report prints it.
  static void at(int map, int zone, int x, int y) {
    TileMap::mapID = map;
    TileMap::zoneID = zone;
    TileMap::mapName = "map " + std::to_string(map);
    me().cx = x;
    me().cy = y;
  }
  static void die() {
    me().cHP = 0;
    me().meDead = true;
  }
  // This also clears isDie, which die() does not set, so that no sign of death is left for the
  // next tick.
  static void revive(int hp) {
    me().cHP = hp;
    me().meDead = false;
    me().isDie = false;
  }
  // A new task object each time, so a quest number never changes one that is held elsewhere.
  static void quest(int id) {
    me().taskMaint = std::make_shared<Task>();
    me().taskMaint->taskId = id;
  }
  // One tick a little over a second after the last.
  void tick() {
    clock.advance(kTick);
    // Clearing before Update means that sent(), commands() and payload(0) speak of this tick
    // alone.
    session.sent.clear();
    AutoGoback::Update();
  }
  // Dies and ticks until the revival request went out (at most two
  // timer windows).
  void dieUntilTheRequest() {
    die();
    // The loop stops on the tick that sent the request, leaving it in the session for the check
    // below. Eight ticks cover two rounds of four, in case the first starts late.
    for (int i = 0; i < 8 && !sent(Cmd::RETURN_TOWN); ++i) tick();
    // A failure here only leaves this helper, not the test that called it.
    ASSERT_EQ(sent(Cmd::RETURN_TOWN), 1);
  }
  int sent(int command) const {
    int n = 0;
    for (const int c : commands()) n += c == command;
    return n;
  }

  testsupport::FakeClock clock;
  AutoTravelRecorder travel;
};

TEST_F(AutoGobackTest, TheReviveRequestGoesOutOnTheFourthDeadTickAndAgainEveryFourToFiveSeconds) {
  AutoGoback::setState(1);
  die();
  std::vector<int> requestTicks;
  // With 1001 ms a tick, the request on tick 4 comes 3003 ms after the timer started on tick 1,
  // and tick 3, at 2002 ms, is still too early. Requests are then 4004 ms apart. Tick 13 only
  // starts the next wait, so it adds nothing.
  for (int i = 1; i <= 13; ++i) {
    tick();
    if (sent(Cmd::RETURN_TOWN)) requestTicks.push_back(i);
  }
  // Ticks 1, 5 and 9 start the timer; the request comes three ticks later.
  EXPECT_EQ(requestTicks, (std::vector<int>{4, 8, 12}));
  EXPECT_TRUE(AutoGoback::IsGoingBack());
}

TEST_F(AutoGobackTest, TicksLessThanASecondApartAndTicksWhileTravelRunsDoNothing) {
  AutoGoback::setState(1);
  die();
  // While a trip runs even ticks that are far enough apart do nothing, so the death is not yet
  // timed when the flag is cleared.
  travel.acting = true;
  for (int i = 0; i < 8; ++i) tick();
  EXPECT_TRUE(session.sent.empty());
  EXPECT_FALSE(AutoGoback::IsGoingBack());
  travel.acting = false;
  // From here on a tick every 999 ms counts every other one: the timer
  // starts at the first, the request goes out at the third counted.
  std::vector<int> requestTicks;
  // Calls 1, 3, 5 and 7 count, 1998 ms apart. At call 3 the timer stands at 1998 ms, too early; at
  // call 5 it stands at 3996 ms and the request goes out. Call 7 starts a new wait.
  for (int i = 1; i <= 8; ++i) {
    clock.advance(999);
    session.sent.clear();
    AutoGoback::Update();
    if (sent(Cmd::RETURN_TOWN)) requestTicks.push_back(i);
  }
  EXPECT_EQ(requestTicks, (std::vector<int>{5}));
}

TEST_F(AutoGobackTest, ModeOneRecordsEveryDeathPlaceModeTwoOnlyTheOneItWasSetAt) {
  // Mode 1: the place at the request, its height on the ground under x.
  AutoGoback::setState(1);
  EXPECT_TRUE(infoLines().empty()) << "mode 1 reports nothing";
  // The character dies at height 40, but the stored height is 96, the ground below it, where it
  // can stand on its return.
  at(5, 3, 100, 40);  // in the air
  dieUntilTheRequest();
  EXPECT_EQ(AutoGoback::goingBackTo(), (InfoGoBack{5, 3, 100, kGround}));
  at(7, 1, 150, kGround);
  // Four more ticks reach the second request, which stores the place again; the character has been
  // moved meanwhile, so the new place replaces the old.
  for (int i = 0; i < 4; ++i) tick();
  EXPECT_EQ(AutoGoback::goingBackTo(), (InfoGoBack{7, 1, 150, kGround}));

  // Mode 2: the place when set, reported; deaths leave it.
  AutoGoback::reset();
  // The character is alive again before mode 2 is set, so the place stored is the one at the
  // switch and not that of a death.
  revive(100);
  at(9, 2, 130, kGround);
  AutoGoback::setState(2);
  EXPECT_EQ(infoLines().back(), "Goback đến map: map 9, khu: 2, tọa độ: (130, 96)!");
  at(7, 1, 150, kGround);
  die();
  // Eight ticks are enough for two requests, and neither replaces the stored place.
  for (int i = 0; i < 8; ++i) tick();
  EXPECT_EQ(AutoGoback::goingBackTo(), (InfoGoBack{9, 2, 130, kGround}));
  EXPECT_TRUE(AutoGoback::IsGoingBack());
}

// One going-back tick from each situation.
struct BackCase {
  // It becomes the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* what;
  int mode;
  int map, zone, x, y, hp, quest;
  // Puts one item of type TYPE_DAUTHAN in the bag, for the cases where the character may eat.
  bool bean;
  // What the tick does: the trip started (-1 none), the requests sent, and
  // whether the return is still under way afterwards.
  int trip;
  std::vector<int> requests;
  bool stillGoingBack;
};

class AutoGobackStepTest : public AutoGobackTest, public testing::WithParamInterface<BackCase> {};

TEST_P(AutoGobackStepTest, OneActionPerTick) {
  const BackCase& c = GetParam();
  // The stored place: map 5, zone 3, (100, 96).
  at(5, 3, 100, kGround);
  // The place is set before the mode because mode 2 stores it right here, while mode 1 stores it
  // at the request. Both end up with the same one.
  AutoGoback::setState(c.mode);
  dieUntilTheRequest();
  ASSERT_TRUE(AutoGoback::IsGoingBack());
  // Life, quest and position change only after the request, so the next tick is the first to see
  // the situation under test.
  revive(c.hp);
  quest(c.quest);
  if (c.bean) me().arrItemBag = {modtest::item(13, Item::TYPE_DAUTHAN)};
  at(c.map, c.zone, c.x, c.y);
  tick();
  EXPECT_EQ(travel.starts, c.trip < 0 ? std::vector<int>{} : std::vector<int>{c.trip});
  EXPECT_EQ(commands(), c.requests);
  if (c.requests == std::vector<int>{Cmd::ITEMMAP_MYPICK}) {
    EXPECT_EQ(payload(0), (testsupport::Bytes{0xFF, 0xFF})) << "the pick-up of item -1";
  }
  EXPECT_EQ(AutoGoback::IsGoingBack(), c.stillGoingBack);
}

// One teleport sends three moves. The return is still under way after them, because the arrival is
// only noticed on the following tick.
const std::vector<int> kTeleport{Cmd::PLAYER_MOVE, Cmd::PLAYER_MOVE, Cmd::PLAYER_MOVE};

// At home 1 hp is not enough to leave but 2 is, and with 1 hp the quest decides: 2 eats, 3 picks
// up. On the right map and zone at (40, 96), with (100, 96) stored, mode 1 is done because the
// height matches, while mode 2 still teleports because x differs.
INSTANTIATE_TEST_SUITE_P(
    Steps, AutoGobackStepTest,
    testing::Values(BackCase{"HomeWithHpStartsTheTrip", 1, kHome, 0, 50, kGround, 2, 5, true, 5, {}, true},
                    BackCase{"HomeWithOneHpEatsBelowQuestThree", 1, kHome, 0, 50, kGround, 1, 2, true, -1,
                             {Cmd::USE_ITEM}, true},
                    BackCase{"HomeWithOneHpPicksUpFromQuestThree", 1, kHome, 0, 50, kGround, 1, 3, true, -1,
                             {Cmd::ITEMMAP_MYPICK}, true},
                    BackCase{"AnotherMapWaits", 1, 7, 0, 50, kGround, 100, 5, false, -1, {}, true},
                    BackCase{"AnotherZoneAsksForTheZone", 1, 5, 1, 50, kGround, 100, 5, false, -1,
                             {Cmd::CHANGE_ZONE}, true},
                    BackCase{"ModeOneEndsOnTheHeightAlone", 1, 5, 3, 40, kGround, 100, 5, false, -1, {}, false},
                    BackCase{"ModeOneTeleportsToTheHeight", 1, 5, 3, 40, 30, 100, 5, false, -1, kTeleport, true},
                    BackCase{"ModeTwoNeedsXToo", 2, 5, 3, 40, kGround, 100, 5, false, -1, kTeleport, true},
                    BackCase{"ModeTwoEndsOnThePlace", 2, 5, 3, 100, kGround, 100, 5, false, -1, {}, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AutoGobackTest, AZoneRequestEveryTickUntilTheZoneMatchesThenTheTeleport) {
  at(5, 3, 100, kGround);
  AutoGoback::setState(1);
  dieUntilTheRequest();
  revive(100);
  // Both the zone and the position are wrong here, yet only the zone is asked for until it
  // matches.
  at(5, 1, 20, 30);
  for (int i = 0; i < 3; ++i) {
    tick();
    EXPECT_EQ(commands(), std::vector<int>{Cmd::CHANGE_ZONE});
    // The request carries the stored zone, 3, not the zone it is sent from.
    EXPECT_EQ(payload(0), testsupport::Bytes{3});
  }
  TileMap::zoneID = 3;
  tick();
  EXPECT_EQ(moves().back(), (modtest::Move{100, kGround}));
  tick();
  EXPECT_FALSE(AutoGoback::IsGoingBack());
}

TEST_F(AutoGobackTest, APlaceOnTheHomeMapIsReachedByTheZoneAndPositionSteps) {
  // The stored place lies on the home map itself, so the usual first step, a trip from home to the
  // stored map, has nowhere to go.
  at(kHome, 2, 100, kGround);
  AutoGoback::setState(2);
  dieUntilTheRequest();
  revive(100);
  at(kHome, 0, 40, kGround);
  tick();
  EXPECT_TRUE(travel.starts.empty()) << "no trip to the map it stands on";
  EXPECT_EQ(commands(), std::vector<int>{Cmd::CHANGE_ZONE});
  TileMap::zoneID = 2;
  tick();
  EXPECT_EQ(moves().back(), (modtest::Move{100, kGround}));
  // The teleport and the end of the return take two ticks, as the position is compared before the
  // next move.
  tick();
  EXPECT_FALSE(AutoGoback::IsGoingBack());
}

TEST_F(AutoGobackTest, TheChatToggleSwitchesOffFromEitherModeAndOnToModeOne) {
  AutoGoback::ToggleGoBack();
  EXPECT_EQ(AutoGoback::mode(), GoBackMode::GoBackToWhereIDied);
  EXPECT_EQ(infoLines().back(), "Auto GoBack: Bật (Quay lại chỗ cũ khi chết)");
  AutoGoback::ToggleGoBack();
  EXPECT_EQ(AutoGoback::mode(), GoBackMode::Disabled);
  EXPECT_EQ(infoLines().back(), "Auto GoBack: Tắt");
  // Mode 2 is switched off by the toggle as well; it does not step on to another mode.
  AutoGoback::setState(2);
  AutoGoback::ToggleGoBack();
  EXPECT_EQ(AutoGoback::mode(), GoBackMode::Disabled);
}

TEST_F(AutoGobackTest, SwitchingOffEndsTheReturnAndAnyTrip) {
  AutoGoback::setState(1);
  dieUntilTheRequest();
  ASSERT_TRUE(AutoGoback::IsGoingBack());
  AutoGoback::setState(0);
  EXPECT_FALSE(AutoGoback::IsGoingBack());
  // Travel is told to finish even though no trip was started in this test.
  EXPECT_EQ(travel.finishes, 1);
  tick();
  EXPECT_TRUE(session.sent.empty());
}

}  // namespace
