// The disciple's training end to end: logged in to the scripted world with
// the disciple's record and the disciple standing in the zone, the world
// moves and kills it while the engine plays frames, and reads the stances,
// positions and teleports the client sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <vector>

#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/automation/AutoTrainPet.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/WorkerThreads.h"
#include "tests/client/world/InWorldFixture.h"

namespace {

using namespace CLIENT_NS;
using testsupport::Bytes;

class AutoTrainPetWorld : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    AutoTrainPet::reset();
  }
  void TearDown() override {
    AutoTrainPet::reset();
    EXPECT_TRUE(WorkerThreads::awaitAll(std::chrono::seconds(5)));
    InWorldFixture::TearDown();
  }
  // Plays frames, counting every one, so that at least n are played.
  void playFrames(int n) {
    int played = 0;
    run([&] { return ++played >= n; }, n + 1);
  }
  // The x of every position report the client sent.
  std::vector<int> movedTo() {
    std::vector<int> xs;
    for (const auto& f : sent(Cmd::PLAYER_MOVE)) {
      if (f.payload.size() >= 3) xs.push_back(static_cast<int16_t>(f.payload[1] << 8 | f.payload[2]));
    }
    return xs;
  }
};

TEST_F(AutoTrainPetWorld, NormalAttacksOnceCallsTheStrayDiscipleBackAndParksAtItsDeath) {
  enterWorld(testsupport::World::beansSample());
  ASSERT_GT(GameScr::hpPotion, 0) << "beans held: no trip home";
  const int petId = -me().charID;
  const int x = me().cx, y = me().cy;
  world->pet().record({});
  testsupport::PlayerSpec disciple;
  disciple.id = petId;
  disciple.name = "Đệ tử";
  disciple.x = x + 40;
  disciple.y = y;
  world->addPlayer(disciple);
  ASSERT_TRUE(run([&] { return GameScr::findCharInMap(petId) && Char::myPetz()->cName == "Đệ tử"; }));

  // Switched on by the chat command, with the start delay already over.
  ASSERT_TRUE(ChatCommandHandler::handleChatText("ud"));
  ASSERT_EQ(AutoTrainPet::Mode(), AutoTrainPetMode::Normal);
  AutoTrainPet::isFirstTimeCheckPet = false;
  AutoTrainPet::delayCheckPet = mSystem::currentTimeMillis() - AutoTrainPet::kStartDelayMs;
  ASSERT_TRUE(run([&] { return !world->pet().statusRequests().empty(); }, 200));
  EXPECT_EQ(sent(Cmd::PET_STATUS).back().payload, (Bytes{2}));
  playFrames(100);
  EXPECT_EQ(world->pet().statusRequests(), std::vector<int>{2}) << "the record says attack now";
  EXPECT_EQ(Char::myPetz()->petStatus, 2);

  // 401 px away: follow, and the own place sent again.
  const size_t movesBefore = movedTo().size();
  world->movePlayer(petId, x + 401, y);
  ASSERT_TRUE(run([&] { return world->pet().statusRequests().size() >= 2; }, 400));
  EXPECT_EQ(world->pet().statusRequests()[1], 0);
  const auto follow = sent(Cmd::PET_STATUS)[1];
  EXPECT_EQ(follow.payload, (Bytes{0}));
  ASSERT_TRUE(run([&] { return movedTo().size() > movesBefore; }, 20));
  EXPECT_EQ(movedTo().back(), x);

  // Back beside it, then dead: one teleport to the left edge.
  world->movePlayer(petId, x + 40, y);
  ASSERT_TRUE(run([&] { return std::abs(GameScr::findCharInMap(petId)->cx - x) <= 40; }, 400));
  world->pet().kill(petId, x + 40, y);
  ASSERT_TRUE(run([&] { return me().cx == AutoTrainPet::kSafeX; }, 200));
  playFrames(120);
  const auto xs = movedTo();
  // One teleport: the place reported three times (down a pixel and back).
  EXPECT_EQ(std::count(xs.begin(), xs.end(), AutoTrainPet::kSafeX), 3);
  EXPECT_EQ(me().cx, AutoTrainPet::kSafeX);
  EXPECT_TRUE(AutoTrainPet::isMyPetDied);
}

}  // namespace
