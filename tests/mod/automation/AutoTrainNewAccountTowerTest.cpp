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
#include "tests/mod/automation/AutoTravelRecorder.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using modtest::AutoTravelRecorder;
using Train = AutoTrainNewAccount;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kNone = -1;

struct TowerCase {
  const char* what;
  int quest, index, race, map;
  int64_t power;
  bool charmTaken, travelActing;
  // Expected: the trip started (kNone: none), the fight flag, the window,
  // the HP threshold, the NPC whose menu was opened (kNone: none).
  int trip;
  bool fight;
  int minHp, maxHp;
  int myMinHp;
  int menu;
};

class AutoTrainTowerStepTest : public modtest::OwnCharFixture, public testing::WithParamInterface<TowerCase> {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    Train::reset();
  }
  void TearDown() override {
    Train::reset();
    OwnCharFixture::TearDown();
  }
  testsupport::FakeClock clock;
  AutoTravelRecorder travel;
};

TEST_P(AutoTrainTowerStepTest, OneStep) {
  const TowerCase& c = GetParam();
  me().cgender = c.race;
  me().cPower = c.power;
  me().taskMaint = std::make_shared<Task>();
  me().taskMaint->taskId = c.quest;
  me().taskMaint->index = c.index;
  TileMap::mapID = c.map;
  travel.acting = c.travelActing;
  Train::isNhanBua = c.charmTaken;
  // The fight starts on, so a step that switches it off shows.
  Train::IsTanSat(true);
  Train::AutoNV();
  EXPECT_EQ(travel.starts, c.trip == kNone ? std::vector<int>{} : std::vector<int>{c.trip});
  EXPECT_EQ(Train::IsTanSat(), c.fight);
  EXPECT_EQ(Train::minHPMob, c.minHp);
  EXPECT_EQ(Train::maxHPMob, c.maxHp);
  EXPECT_EQ(Train::myMinHP, c.myMinHp);
  EXPECT_EQ(Train::myMinMP, 15) << "the mana threshold stays 15 through these quests";
  if (c.menu == kNone) {
    EXPECT_TRUE(session.sent.empty());
  } else {
    ASSERT_EQ(commands(), (std::vector<int>{Cmd::OPEN_UI_MENU}));
    EXPECT_EQ(payload(0), (testsupport::Bytes{0, static_cast<uint8_t>(c.menu)}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AutoTrainTowerStepTest,
    testing::Values(
        // Quest 7: up to 78000 power, or at index 0, the training.
        TowerCase{"Q7At78000TrainsOnAnyTrainingMap", 7, 1, 0, 9, 78000, true, false, kNone, true, 0, 200, 15, kNone},
        TowerCase{"Q7At78000TravelsToTheRaceTrainingMap", 7, 1, 1, 22, 78000, true, false, 9, false, 0, kMax, 15,
                  kNone},
        TowerCase{"Q7Index0TrainsWhateverThePower", 7, 0, 2, 23, 500000, true, false, 17, false, 0, kMax, 15, kNone},
        TowerCase{"Q7WithoutTheCharmGoesForItFirst", 7, 1, 1, 22, 100, false, false, 43, false, 0, kMax, 15, kNone},
        TowerCase{"Q7At78001FightsItsField", 7, 1, 0, 3, 78001, false, false, kNone, true, 599, 600, 45, kNone},
        TowerCase{"Q7At78001TravelsToItsField", 7, 1, 2, 23, 78001, false, false, 17, false, 0, kMax, 15, kNone},
        TowerCase{"Q7At78001WaitsForARunningTrip", 7, 1, 2, 23, 78001, false, true, kNone, true, 0, kMax, 15, kNone},
        TowerCase{"Q7Index2TalksInTheVillage", 7, 2, 1, 7, 78001, false, false, kNone, false, 0, kMax, 15, 8},
        TowerCase{"Q7Index2TravelsToTheVillage", 7, 2, 2, 23, 78001, false, false, 14, false, 0, kMax, 15, kNone},
        TowerCase{"Q7Index3TalksAtHome", 7, 3, 2, 23, 78001, false, false, kNone, true, 0, kMax, 15, 1},
        TowerCase{"Q7Index4DoesNothing", 7, 4, 0, 21, 78001, false, false, kNone, true, 0, kMax, 15, kNone},
        // Quest 8: up to 140000 power, or at index 0, the training.
        TowerCase{"Q8At140000TrainsWithCap500", 8, 1, 2, 17, 140000, true, false, kNone, true, 0, 500, 15, kNone},
        TowerCase{"Q8At140001FightsItsField", 8, 1, 0, 12, 140001, true, false, kNone, true, 999, 1000, 60, kNone},
        TowerCase{"Q8At140001TravelsToItsField", 8, 1, 1, 22, 140001, true, false, 18, true, 0, kMax, 60, kNone},
        // Any race's quest 8 field counts for the fight, while the trip to
        // the own one is asked.
        TowerCase{"Q8OnAnotherRaceFieldFightsAndTravels", 8, 1, 2, 12, 140001, true, false, 4, true, 999, 1000, 60,
                  kNone},
        TowerCase{"Q8Index2GoesHome", 8, 2, 0, 12, 140001, true, false, 21, false, 0, kMax, 15, kNone},
        TowerCase{"Q8Index3TravelsToTheTower", 8, 3, 0, 21, 140001, true, false, 47, true, 0, kMax, 15, kNone},
        TowerCase{"Q8Index3AtTheTowerStays", 8, 3, 0, 47, 140001, true, false, kNone, true, 0, kMax, 15, kNone},
        // Quests 9 and 10 away from the tower, and the tower NPC.
        TowerCase{"Q9Index0TalksToTheTowerNpc", 9, 0, 1, 47, 0, true, false, kNone, true, 0, kMax, 15, 17},
        TowerCase{"Q9Index1TravelsToTheTower", 9, 1, 1, 22, 0, true, false, 47, true, 0, kMax, 15, kNone},
        TowerCase{"Q9Index3AwayTravelsToTheTower", 9, 3, 1, 5, 0, true, false, 47, true, 0, kMax, 15, kNone},
        TowerCase{"Q9Index4DoesNothing", 9, 4, 1, 47, 0, true, false, kNone, true, 0, kMax, 15, kNone},
        TowerCase{"Q10Index2TalksToTheTowerNpc", 10, 2, 0, 47, 0, true, false, kNone, true, 0, kMax, 15, 17},
        TowerCase{"Q10Index0AwayTravelsToTheTower", 10, 0, 0, 5, 0, true, false, 47, true, 0, kMax, 15, kNone},
        TowerCase{"Q10Index3TalksAtHome", 10, 3, 1, 22, 0, true, false, kNone, true, 0, kMax, 15, 2}),
    [](const auto& info) { return std::string(info.param.what); });

// A menu entry's listener that counts the runs of its action.
struct CountingListener : IActionListener {
  int runs = 0;
  void perform(int, const std::any&) override { ++runs; }
};

class AutoTrainTowerTest : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    Train::reset();
    mapSize(2000, 1000);
    closeMenu();
    Char::chatPopup.reset();
  }
  void TearDown() override {
    closeMenu();
    Char::chatPopup.reset();
    Train::reset();
    OwnCharFixture::TearDown();
  }
  static void closeMenu() {
    GameCanvas::menu.showMenu = false;
    GameCanvas::menu.menuItems.removeAllElements();
  }
  static void questAt(int quest, int index, int race, int map, int x, int y) {
    me().cgender = race;
    me().cPower = 1000000;
    me().taskMaint = std::make_shared<Task>();
    me().taskMaint->taskId = quest;
    me().taskMaint->index = index;
    TileMap::mapID = map;
    me().cx = x;
    me().cy = y;
  }
  void showMenu(std::initializer_list<std::string> captions) {
    GameCanvas::menu.menuItems.removeAllElements();
    for (const auto& c : captions) {
      GameCanvas::menu.menuItems.addElement(std::make_shared<Command>(c, &listener, 1, std::any()));
    }
    GameCanvas::menu.showMenu = true;
    Char::chatPopup = std::make_shared<ChatPopup>();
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
  testsupport::FakeClock clock;
  AutoTravelRecorder travel;
  CountingListener listener;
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
