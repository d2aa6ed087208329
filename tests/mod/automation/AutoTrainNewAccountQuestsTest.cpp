// The new-character quest steps: one call per case, keyed by quest, index,
// race and map, against a recorded session and a stand-in travel controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/ui/Command.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "platform/Time.h"
#include "tests/mod/automation/QuestStepFixture.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using modtest::QuestCase;
using Train = AutoTrainNewAccount;

constexpr int kMax = modtest::kFullWindow;

using AutoTrainNewAccountQuestsTest = modtest::QuestStepTest;

// Sets up the quest, race, map and travel flag, runs AutoNV once, then compares the trip, fight
// flag, health window and sent messages with the row.
TEST_P(AutoTrainNewAccountQuestsTest, OneStep) {
  const QuestCase& c = GetParam();
  me().cgender = c.race;
  me().cPower = c.power;
  Train::isNhanBua = c.charmTaken;
  me().taskMaint = std::make_shared<Task>();
  me().taskMaint->taskId = c.quest;
  me().taskMaint->index = c.index;
  TileMap::mapID = c.map;
  // A trip under way holds back a new one: quest 2 index 0 on map 22 starts a trip to 8 and ends
  // the fight when this is false, but starts none and keeps fighting when it is true.
  travel.acting = c.travelActing;
  // The fight starts on, so a step that switches it off shows.
  Train::IsTanSat(true);
  Train::AutoNV();
  // A negative trip in the row stands for no trip. Comparing the whole list also fails a step that
  // starts the same trip twice.
  EXPECT_EQ(travel.starts, c.trip < 0 ? std::vector<int>{} : std::vector<int>{c.trip});
  EXPECT_EQ(Train::IsTanSat(), c.fight);
  EXPECT_EQ(Train::minHPMob, c.minHp);
  EXPECT_EQ(Train::maxHPMob, c.maxHp);
  // The player's own thresholds are compared only for a row that supplies one.
  if (c.myMinHp) {
    EXPECT_EQ(Train::myMinHP, *c.myMinHp);
    EXPECT_EQ(Train::myMinMP, 15) << "the mana threshold stays 15 through these quests";
  }
  if (c.menu < 0) {
    EXPECT_TRUE(session.sent.empty());
  } else {
    // Stops the case here on a mismatch, so payload(0) is not read from an empty session.
    ASSERT_EQ(commands(), (std::vector<int>{Cmd::OPEN_UI_MENU}));
    EXPECT_EQ(payload(0), (testsupport::Bytes{0, static_cast<uint8_t>(c.menu)}));
  }
}

// Columns run: name, quest, index, race, map, trip under way, expected trip, fight, health window,
// menu. Home is map 21 plus the race, and the giver opened there is 0, 2 or 1 for race 0, 1 or 2.
// The fight map of quests 4 to 6 also depends on race: quest 4 sends race 0 to map 2 but race 2
// fights on 16. Since the fight starts on, true in that column means it is still on after the
// step, whether set again or left alone.
INSTANTIATE_TEST_SUITE_P(
    Steps, AutoTrainNewAccountQuestsTest,
    testing::Values(
        QuestCase{"Q1I0HomeTravelsToTheVillage", 1, 0, 1, 22, false, 7, true, 0, kMax, -1},
        QuestCase{"Q1I0VillageFights", 1, 0, 2, 14, false, -1, true, 0, kMax, -1},
        QuestCase{"Q1I0ElsewhereWaits", 1, 0, 2, 3, false, -1, true, 0, kMax, -1},
        QuestCase{"Q1I1AwayGoesHome", 1, 1, 2, 14, false, 23, false, 0, kMax, -1},
        QuestCase{"Q1I1HomeTalksRace0", 1, 1, 0, 21, false, -1, false, 0, kMax, 0},
        QuestCase{"Q1I1HomeTalksRace1", 1, 1, 1, 22, false, -1, false, 0, kMax, 2},
        QuestCase{"Q1I1HomeTalksRace2", 1, 1, 2, 23, false, -1, false, 0, kMax, 1},
        QuestCase{"Q2I0FieldFights", 2, 0, 1, 8, false, -1, true, 0, kMax, -1},
        QuestCase{"Q2I0AwayTravels", 2, 0, 1, 22, false, 8, false, 0, kMax, -1},
        QuestCase{"Q2I0WhileTravellingKeepsFighting", 2, 0, 1, 22, true, -1, true, 0, kMax, -1},
        QuestCase{"Q2I1GoesHome", 2, 1, 0, 1, false, 21, false, 0, kMax, -1},
        QuestCase{"Q4I0Race2FightsOn16", 4, 0, 2, 16, false, -1, true, 499, 500, -1},
        QuestCase{"Q5I1Race2FightsOn2", 5, 1, 2, 2, false, -1, true, 499, 500, -1},
        QuestCase{"Q6I2Race2FightsOn9", 6, 2, 2, 9, false, -1, true, 499, 500, -1},
        QuestCase{"Q5I1Race0TravelsTo9", 5, 1, 0, 2, false, 9, false, 499, 500, -1},
        QuestCase{"Q6I2Race1TravelsTo16", 6, 2, 1, 9, false, 16, false, 499, 500, -1},
        QuestCase{"Q4I0Race0TravelsTo2", 4, 0, 0, 21, false, 2, false, 499, 500, -1},
        QuestCase{"Q4I3HomeTalksWithFullWindow", 4, 3, 0, 21, false, -1, false, 0, kMax, 0},
        QuestCase{"Q6I5AwayGoesHome", 6, 5, 1, 9, false, 22, false, 0, kMax, -1},
        QuestCase{"Q3I1AwayTravelsToTheCave", 3, 1, 1, 22, false, 43, true, 0, kMax, -1},
        QuestCase{"Q3I2GoesHome", 3, 2, 2, 44, false, 23, true, 0, kMax, -1},
        QuestCase{"Q3I2HomeTalks", 3, 2, 1, 22, false, -1, true, 0, kMax, 2},
        QuestCase{"Q3I5DoesNothing", 3, 5, 0, 21, false, -1, true, 0, kMax, -1},
        QuestCase{"Q12DoesNothing", 12, 0, 0, 21, false, -1, true, 0, kMax, -1}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

namespace {

using namespace CLIENT_NS;
using Train = AutoTrainNewAccount;

using AutoTrainQuestMenuTest = modtest::QuestMenuFixture;

// Race 1 has its chest place at x 638. From (640, 340) the item is requested at once; from x 650,
// which is 12 away, the step just moves the character, and the request has to wait for a later
// step.
TEST_F(AutoTrainQuestMenuTest, QuestZeroChestIsTakenWithinTenPixelsElseTheCharacterIsPlacedFirst) {
  questAt(0, 3, 1, 22, 640, 340);
  Train::AutoNV();
  ASSERT_EQ(commands(), (std::vector<int>{Cmd::GET_ITEM}));
  EXPECT_EQ(payload(0), (testsupport::Bytes{0, 0}));
  session.sent.clear();
  questAt(0, 3, 1, 22, 650, 336);
  Train::AutoNV();
  ASSERT_FALSE(moves().empty());
  EXPECT_EQ(moves().front().x, 638);
  const auto sent = commands();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), Cmd::GET_ITEM), 0);
  // Not on a home map, nothing.
  session.sent.clear();
  // The character stands right on the chest place, so the map is what holds the request back.
  questAt(0, 3, 1, 5, 638, 336);
  Train::AutoNV();
  EXPECT_TRUE(session.sent.empty());
}

TEST_F(AutoTrainQuestMenuTest, QuestThreeSpendsOneDamagePointThenIsPlacedInTheCave) {
  questAt(3, 0, 0, 21, 100, 100);
  Train::AutoNV();
  ASSERT_EQ(session.sent.size(), 1u);
  const auto p = payload(0);
  ASSERT_GE(p.size(), 3u);
  // Read from the end, where the point type is followed by a two-byte count, so the bytes in front
  // of it are left open.
  EXPECT_EQ(p[p.size() - 3], 2) << "damage";
  session.sent.clear();
  questAt(3, 1, 1, 43, 500, 100);
  Train::AutoNV();
  ASSERT_FALSE(moves().empty());
  // From (500, 100) the first move already goes to the cave position, with no points in between.
  EXPECT_EQ(moves().front(), (modtest::Move{126, 264}));
}

TEST_F(AutoTrainQuestMenuTest, QuestZeroTalksAtIndexTwoAndAsksTheTreeAtFour) {
  questAt(0, 2, 2, 23, 100, 100);
  Train::AutoNV();
  ASSERT_EQ(commands(), (std::vector<int>{Cmd::OPEN_UI_MENU}));
  EXPECT_EQ(payload(0), (testsupport::Bytes{0, 1}));
  // Emptied so that payload indices below count from the second step.
  session.sent.clear();
  questAt(0, 4, 2, 23, 100, 100);
  Train::AutoNV();
  EXPECT_EQ(commands(), (std::vector<int>{Cmd::OPEN_UI_MENU, Cmd::OPEN_UI_CONFIRM}));
  // Entry 0 of menu 4, the same request that harvesting sends.
  EXPECT_EQ(payload(1), (testsupport::Bytes{0, 4, 0}));
}

TEST_F(AutoTrainQuestMenuTest, QuestElevenTravelsOpensTheGiverAndRunsOnlyATalkOrQuestEntry) {
  questAt(11, 0, 2, 7, 100, 100);
  Train::AutoNV();
  EXPECT_EQ(travel.starts, (std::vector<int>{20}));
  // On the target map the step goes on from travelling to opening the giver, which is 15 for race
  // 2.
  questAt(11, 0, 2, 20, 100, 100);
  Train::AutoNV();
  ASSERT_EQ(commands(), (std::vector<int>{Cmd::OPEN_UI_MENU}));
  EXPECT_EQ(payload(0), (testsupport::Bytes{0, 15}));
  struct Case {
    std::string caption;
    int runs;
  };
  // The match is case-sensitive, as the lower-case talk caption runs nothing, and a caption broken
  // over two lines still counts as a quest entry.
  for (const Case& c : {Case{"Nói chuyện", 1}, Case{"Nhiệm\nvụ", 1}, Case{"Quest", 1}, Case{"nói chuyện", 0},
                        Case{"Cửa hàng", 0}}) {
    listener.runs = 0;
    showMenu({c.caption, "Từ chối"});
    Train::AutoNV();
    EXPECT_EQ(listener.runs, c.runs) << c.caption;
    EXPECT_FALSE(GameCanvas::menu.showMenu) << "closed, match or not: " << c.caption;
  }
  // While a trip runs nothing happens.
  session.sent.clear();
  // With the menu closed on map 20 the step would open the giver again, as it did above, so the
  // trip flag alone keeps the session empty.
  GameCanvas::menu.showMenu = false;
  travel.acting = true;
  Train::AutoNV();
  EXPECT_TRUE(session.sent.empty());
}

}  // namespace
