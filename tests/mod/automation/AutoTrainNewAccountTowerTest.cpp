// The new-character quest steps of quests 7 to 10: the training with its
// charm, the two power gates, the tower's climb and its two challenges.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/IActionListener.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/MovePoint.h"
#include "client/world/Npc.h"
#include "client/world/NpcTemplate.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/foundation/Utils.h"
#include "tests/mod/automation/QuestStepFixture.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using Train = AutoTrainNewAccount;

constexpr int kMax = modtest::kFullWindow;
using modtest::kNone;
using modtest::QuestCase;

// Quests 7 to 10 through the quest steps' table test.
using AutoTrainNewAccountQuestsTest = modtest::QuestStepTest;

INSTANTIATE_TEST_SUITE_P(
    Tower, AutoTrainNewAccountQuestsTest,
    testing::Values(
        // Quest 7: up to 78000 power, or at index 0, the training.
        QuestCase{"Q7At78000TrainsOnAnyTrainingMap", 7, 1, 0, 9, false, kNone, true, 0, 200, kNone, 78000, true, 15},
        QuestCase{"Q7At78000TravelsToTheRaceTrainingMap", 7, 1, 1, 22, false, 9, false, 0, kMax, kNone, 78000, true, 15},
        QuestCase{"Q7Index0TrainsWhateverThePower", 7, 0, 2, 23, false, 17, false, 0, kMax, kNone, 500000, true, 15},
        QuestCase{"Q7WithoutTheCharmGoesForItFirst", 7, 1, 1, 22, false, 43, false, 0, kMax, kNone, 100, false, 15},
        QuestCase{"Q7At78001FightsItsField", 7, 1, 0, 3, false, kNone, true, 599, 600, kNone, 78001, false, 45},
        QuestCase{"Q7At78001TravelsToItsField", 7, 1, 2, 23, false, 17, false, 0, kMax, kNone, 78001, false, 15},
        QuestCase{"Q7At78001WaitsForARunningTrip", 7, 1, 2, 23, true, kNone, true, 0, kMax, kNone, 78001, false, 15},
        QuestCase{"Q7Index2TalksInTheVillage", 7, 2, 1, 7, false, kNone, false, 0, kMax, 8, 78001, false, 15},
        QuestCase{"Q7Index2TravelsToTheVillage", 7, 2, 2, 23, false, 14, false, 0, kMax, kNone, 78001, false, 15},
        QuestCase{"Q7Index3TalksAtHome", 7, 3, 2, 23, false, kNone, true, 0, kMax, 1, 78001, false, 15},
        QuestCase{"Q7Index4DoesNothing", 7, 4, 0, 21, false, kNone, true, 0, kMax, kNone, 78001, false, 15},
        // Quest 8: up to 140000 power, or at index 0, the training.
        QuestCase{"Q8At140000TrainsWithCap500", 8, 1, 2, 17, false, kNone, true, 0, 500, kNone, 140000, true, 15},
        QuestCase{"Q8At140001FightsItsField", 8, 1, 0, 12, false, kNone, true, 999, 1000, kNone, 140001, true, 60},
        QuestCase{"Q8At140001TravelsToItsField", 8, 1, 1, 22, false, 18, true, 0, kMax, kNone, 140001, true, 60},
        // Any race's quest 8 field counts for the fight, while the trip to
        // the own one is asked.
        QuestCase{"Q8OnAnotherRaceFieldFightsAndTravels", 8, 1, 2, 12, false, 4, true, 999, 1000, kNone, 140001, true, 60},
        QuestCase{"Q8Index2GoesHome", 8, 2, 0, 12, false, 21, false, 0, kMax, kNone, 140001, true, 15},
        QuestCase{"Q8Index3TravelsToTheTower", 8, 3, 0, 21, false, 47, true, 0, kMax, kNone, 140001, true, 15},
        QuestCase{"Q8Index3AtTheTowerStays", 8, 3, 0, 47, false, kNone, true, 0, kMax, kNone, 140001, true, 15},
        // Quests 9 and 10 away from the tower, and the tower NPC.
        QuestCase{"Q9Index0TalksToTheTowerNpc", 9, 0, 1, 47, false, kNone, true, 0, kMax, 17, 0, true, 15},
        QuestCase{"Q9Index1TravelsToTheTower", 9, 1, 1, 22, false, 47, true, 0, kMax, kNone, 0, true, 15},
        QuestCase{"Q9Index3AwayTravelsToTheTower", 9, 3, 1, 5, false, 47, true, 0, kMax, kNone, 0, true, 15},
        QuestCase{"Q9Index4DoesNothing", 9, 4, 1, 47, false, kNone, true, 0, kMax, kNone, 0, true, 15},
        QuestCase{"Q10Index2TalksToTheTowerNpc", 10, 2, 0, 47, false, kNone, true, 0, kMax, 17, 0, true, 15},
        QuestCase{"Q10Index0AwayTravelsToTheTower", 10, 0, 0, 5, false, 47, true, 0, kMax, kNone, 0, true, 15},
        QuestCase{"Q10Index3TalksAtHome", 10, 3, 1, 22, false, kNone, true, 0, kMax, 2, 0, true, 15}),
    [](const auto& info) { return std::string(info.param.what); });

class AutoTrainTowerTest : public modtest::QuestMenuFixture {
 protected:
  void SetUp() override {
    QuestMenuFixture::SetUp();
    // Far past both power gates.
    me().cPower = 1000000;
  }
  static std::shared_ptr<Npc> addNpc(int templateId, int x, int y) {
    auto t = std::make_shared<NpcTemplate>();
    t->npcTemplateId = templateId;
    t->name = "npc";
    auto npc = std::make_shared<Npc>(templateId, 0, x, y, -1, 0);
    npc->template_ = t;
    GameScr::vNpc.addElement(npc);
    return npc;
  }
  // The confirm requests sent: (npc, entry).
  std::vector<std::pair<int, int>> confirms() const {
    std::vector<std::pair<int, int>> out;
    for (size_t i = 0; i < session.sent.size(); ++i) {
      if (session.sent[i].command != Cmd::OPEN_UI_CONFIRM) continue;
      const auto p = payload(i);
      out.emplace_back(p.at(1), p.at(2));
    }
    return out;
  }
};

TEST_F(AutoTrainTowerTest, TheClimbStepsOntoTheColumnThenWalksUpKeepingATargetThatHeadsThere) {
  questAt(9, 2, 0, 47, 580, 336);
  Train::AutoNV();
  ASSERT_FALSE(moves().empty()) << "20 px off the column is too far";
  EXPECT_EQ(moves().front(), (modtest::Move{600, 336}));
  session.sent.clear();
  questAt(9, 2, 0, 47, 581, 336);
  Train::AutoNV();
  EXPECT_TRUE(session.sent.empty());
  ASSERT_TRUE(me().currentMovePoint);
  EXPECT_EQ(me().currentMovePoint->xEnd, 600);
  EXPECT_EQ(me().currentMovePoint->yEnd, 10);
  // A target already heading up (y 10) is kept as it is.
  const auto kept = std::make_shared<MovePoint>(610, 10);
  me().currentMovePoint = kept;
  Train::AutoNV();
  EXPECT_EQ(me().currentMovePoint, kept);
}

TEST_F(AutoTrainTowerTest, QuestNineAtTheTopAnswersOnlyAOneEntryMenu) {
  questAt(9, 3, 1, 46, 300, 300);
  showMenu({"Đồng ý", "Từ chối"});
  Train::AutoNV();
  EXPECT_EQ(commands(), (std::vector<int>{Cmd::OPEN_UI_MENU}));
  EXPECT_EQ(payload(0), (testsupport::Bytes{0, 18}));
  EXPECT_TRUE(GameCanvas::menu.showMenu);
  session.sent.clear();
  showMenu({"Đồng ý"});
  Train::AutoNV();
  EXPECT_EQ(confirms(), (std::vector<std::pair<int, int>>{{18, 0}}));
  EXPECT_FALSE(GameCanvas::menu.showMenu);
  // At the foot the climb goes on.
  session.sent.clear();
  questAt(9, 3, 1, 47, 300, 336);
  Train::AutoNV();
  ASSERT_FALSE(moves().empty());
  EXPECT_EQ(moves().front().x, 600);
}

TEST_F(AutoTrainTowerTest, QuestTenChallengeFightsMirinWhenItsNpcIsGoneOrHidden) {
  questAt(10, 0, 0, 46, 100, 100);
  Train::AutoNV();
  EXPECT_TRUE(Train::isPKMirinSama);
  EXPECT_EQ(Train::minPeans, 7);
  EXPECT_TRUE(session.sent.empty());
  addNpc(18, 500, 408)->isHide = true;
  Train::isPKMirinSama = false;
  Train::AutoNV();
  EXPECT_TRUE(Train::isPKMirinSama);
  // Shown again: the next step clears the fight and goes to the NPC.
  GameScr::vNpc.elementAt(0)->isHide = false;
  Train::AutoNV();
  EXPECT_FALSE(Train::isPKMirinSama);
  ASSERT_FALSE(moves().empty());
  EXPECT_EQ(moves().front(), (modtest::Move{421, 408}));
  session.sent.clear();
  Train::AutoNV();
  EXPECT_EQ(commands(), (std::vector<int>{Cmd::OPEN_UI_MENU}));
}

TEST_F(AutoTrainTowerTest, QuestTenChallengeMenuIsAnsweredOnlyOnAMatchAndClosedEitherWay) {
  addNpc(18, 500, 408);
  struct Case {
    const char* what;
    std::vector<std::string> captions;
    std::vector<std::pair<int, int>> confirms;
  };
  const std::vector<Case> cases = {
      {"challenge, fourth of four", {"a", "b", "c", "Thách đấu\nThần mèo"}, {{18, 3}}},
      {"English challenge", {"a", "b", "c", "Challenge with Mirin"}, {{18, 3}}},
      {"challenge in a menu of three", {"a", "b", "Thách đấu thần mèo"}, {}},
      {"accept, first of two", {"Đồng ý giao đấu", "Từ chối"}, {{18, 0}}},
      {"accept in a menu of one", {"Đồng ý giao đấu"}, {}},
      {"no match", {"Cửa hàng", "Từ chối"}, {}},
  };
  for (const Case& c : cases) {
    session.sent.clear();
    questAt(10, 0, 2, 46, 421, 408);
    GameCanvas::menu.menuItems.removeAllElements();
    for (const auto& caption : c.captions) {
      GameCanvas::menu.menuItems.addElement(std::make_shared<Command>(caption, &listener, 1, std::any()));
    }
    GameCanvas::menu.showMenu = true;
    Char::chatPopup = std::make_shared<ChatPopup>();
    Train::AutoNV();
    EXPECT_EQ(confirms(), c.confirms) << c.what;
    EXPECT_FALSE(GameCanvas::menu.showMenu) << c.what;
    EXPECT_FALSE(Char::chatPopup) << c.what;
  }
  EXPECT_EQ(listener.runs, 0) << "the answer goes as a request, not through the entry";
}

TEST_F(AutoTrainTowerTest, QuestTenMercenarySpotIsTeleportedToOncePerEntryToTheFoot) {
  questAt(10, 1, 0, 47, 200, 336);
  Train::AutoNV();
  ASSERT_FALSE(moves().empty());
  EXPECT_EQ(moves().front(), (modtest::Move{371, 336}));
  EXPECT_FALSE(Train::isPKT77);
  EXPECT_EQ(Train::minPeans, 7);
  // Knocked off the spot: no second teleport, the fight instead.
  session.sent.clear();
  me().cx = 250;
  Train::AutoNV();
  EXPECT_TRUE(moves().empty());
  EXPECT_TRUE(Train::isPKT77);
  // Up at the top: walk to its exit, the teleport is due again.
  questAt(10, 1, 0, 46, 300, 300);
  Train::AutoNV();
  EXPECT_FALSE(Train::isPKT77);
  ASSERT_TRUE(me().currentMovePoint);
  EXPECT_EQ(me().currentMovePoint->xEnd, 576);
  EXPECT_EQ(me().currentMovePoint->yEnd, 552);
  session.sent.clear();
  questAt(10, 1, 0, 47, 250, 336);
  Train::AutoNV();
  ASSERT_FALSE(moves().empty());
  EXPECT_EQ(moves().front().x, 371);
  EXPECT_EQ(me().cx, 371);
  EXPECT_EQ(me().cy, 336);
  // Away from the tower: the trip back, and the teleport due on arrival.
  session.sent.clear();
  questAt(10, 1, 0, 5, 250, 336);
  Train::AutoNV();
  EXPECT_EQ(travel.starts, (std::vector<int>{47}));
  EXPECT_TRUE(Train::isTeleT77);
  // Standing on the spot already: the fight at once.
  questAt(10, 1, 0, 47, 371, 336);
  Train::AutoNV();
  EXPECT_TRUE(moves().empty());
  EXPECT_TRUE(Train::isPKT77);
  // From index 2 on no beans are kept back.
  questAt(10, 2, 0, 47, 371, 336);
  Train::AutoNV();
  EXPECT_EQ(Train::minPeans, 0);
  EXPECT_FALSE(Train::isPKT77);
}

TEST_F(AutoTrainTowerTest, TheCharmIsAskedOnceWhateverItsMenuOffers) {
  questAt(7, 0, 1, 43, 100, Utils::GetYGround(100));
  // No NPC in the zone: nothing.
  Train::AutoNV();
  EXPECT_TRUE(session.sent.empty());
  addNpc(21, 300, Utils::GetYGround(300));
  Train::AutoNV();
  ASSERT_FALSE(moves().empty());
  EXPECT_EQ(moves().front().x, 300);
  EXPECT_EQ(commands().back(), Cmd::OPEN_UI_MENU);
  EXPECT_EQ(payload(session.sent.size() - 1), (testsupport::Bytes{0, 21}));
  EXPECT_FALSE(Train::isNhanBua);
  // A shown menu with no entry: nothing taken, asked again later.
  GameCanvas::menu.showMenu = true;
  session.sent.clear();
  Train::AutoNV();
  EXPECT_TRUE(confirms().empty());
  EXPECT_FALSE(Train::isNhanBua);
  showMenu({"Thưởng bùa 1h\nngẫu nhiên", "Từ chối"});
  session.sent.clear();
  Train::AutoNV();
  EXPECT_EQ(confirms(), (std::vector<std::pair<int, int>>{{21, 0}}));
  EXPECT_TRUE(Train::isNhanBua);
  // Taken: the next step closes the menu and heads for the training map.
  session.sent.clear();
  Train::AutoNV();
  EXPECT_FALSE(GameCanvas::menu.showMenu);
  EXPECT_EQ(travel.starts, (std::vector<int>{9}));
  EXPECT_TRUE(confirms().empty());
  // A menu without the charm entry still ends the asking.
  Train::reset();
  questAt(8, 0, 1, 43, 300, Utils::GetYGround(300));
  showMenu({"Cửa hàng"});
  session.sent.clear();
  Train::AutoNV();
  EXPECT_TRUE(confirms().empty());
  EXPECT_TRUE(Train::isNhanBua);
}

}  // namespace
