// The new-character questing end to end: logged in to the scripted world
// with the real travel controller, a character on its first quest at home
// talks to the quest giver and takes the chest's item once the world moves
// the quest on; a quest giver's menu with no entry the questing knows is
// closed without an answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/WorldLock.h"
#include "client/net/Cmd.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/world/Char.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "tests/mod/travel/TripRoadFixture.h"

namespace {

using namespace CLIENT_NS;
using Train = AutoTrainNewAccount;
using testsupport::Bytes;

constexpr int kHome = 21, kQuestElevenField = 5;
constexpr int kQuestGiver = 0, kQuestElevenNpc = 13;
constexpr int kChestX = 85, kChestY = 336;

class AutoTrainNewAccountRoadTest : public traveltest::TripRoadFixture {
 protected:
  void SetUp() override {
    TripRoadFixture::SetUp();
    if (HasFatalFailure()) return;
    WorldLock lock;
    Train::reset();
  }
  void TearDown() override {
    {
      WorldLock lock;
      Train::reset();
      GameCanvas::menu.doCloseMenu();
    }
    TripRoadFixture::TearDown();
  }
  testsupport::World worldToPlay() override { return testsupport::World::questSample(); }
  testsupport::GameData dataToPlay() override { return testsupport::World::sampleData(); }

  // Gives the quest and waits for the client to hold it, then switches the
  // questing on.
  void startOn(int taskId, int index) {
    world->quest().give(taskId, index);
    ASSERT_TRUE(play([&] {
      WorldLock lock;
      const auto& task = Char::myCharz()->taskMaint;
      return task && task->taskId == taskId && task->index == index;
    })) << "the quest did not arrive";
    WorldLock lock;
    Train::SetState(true);
  }
};

TEST_F(AutoTrainNewAccountRoadTest, TheFirstQuestTalksToTheGiverAndTakesTheChestItemOnceMovedOn) {
  ASSERT_EQ(TileMap::mapID, kHome);
  // The giver only talks: the client takes its one "talk" entry itself.
  world->quest().menu(kQuestGiver, {"Con mau đi lấy rương đồ", {mResources::saying}});
  world->quest().nextOnChoice(kQuestGiver, 0);
  startOn(0, 2);
  ASSERT_TRUE(play([&] { return world->quest().index() == 3; })) << "the giver's menu was not answered";
  const auto opened = sent(Cmd::OPEN_UI_MENU);
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.front().payload, (Bytes{0, kQuestGiver}));
  const auto answers = sent(Cmd::OPEN_UI_CONFIRM);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers.front().payload, (Bytes{0, kQuestGiver, 0}));

  // Index 3: onto the chest's place, then its first item into the bag.
  ASSERT_TRUE(play([&] { return !sent(Cmd::GET_ITEM).empty(); })) << "the chest was not asked";
  EXPECT_EQ(sent(Cmd::GET_ITEM).front().payload, (Bytes{0, 0}));
  WorldLock lock;
  EXPECT_LE(std::abs(Char::myCharz()->cx - kChestX), 10);
  EXPECT_LE(std::abs(Char::myCharz()->cy - kChestY), 10);
  EXPECT_EQ(sent(Cmd::OPEN_UI_CONFIRM).size(), 1u) << "the giver is not asked again";
}

class AutoTrainNewAccountGiverRoadTest : public AutoTrainNewAccountRoadTest {
 protected:
  testsupport::World worldToPlay() override {
    auto w = testsupport::World::questSample();
    w.firstMap = kQuestElevenField;
    return w;
  }
};

TEST_F(AutoTrainNewAccountGiverRoadTest, AGiverMenuWithNoKnownEntryIsClosedUnanswered) {
  ASSERT_EQ(TileMap::mapID, kQuestElevenField);
  world->quest().menu(kQuestElevenNpc, {"Ta bận lắm", {"Cửa hàng", "Từ chối"}});
  startOn(11, 0);
  ASSERT_TRUE(play([] {
    WorldLock lock;
    return GameCanvas::menu.showMenu;
  })) << "the giver's menu was not shown";
  ASSERT_TRUE(play([] {
    WorldLock lock;
    return !GameCanvas::menu.showMenu;
  })) << "the menu stays";
  {
    WorldLock lock;
    EXPECT_FALSE(Char::chatPopup);
  }
  // Asked again on a later step, never answered.
  ASSERT_TRUE(play([&] { return world->quest().menusAnswered() >= 2; }));
  EXPECT_TRUE(sent(Cmd::OPEN_UI_CONFIRM).empty());
  const auto opened = sent(Cmd::OPEN_UI_MENU);
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.front().payload, (Bytes{0, kQuestElevenNpc}));
}

}  // namespace
