// A trip of the travel controller end to end: logged in to the scripted
// world of the stand-in map graph, the controller walks the own character
// through two exits while the engine plays frames and the world answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/WorldLock.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "mod/travel/ZiviController.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/mod/travel/TravelFixture.h"

namespace {

using namespace CLIENT_NS;
using Lines = std::vector<std::string>;

class ZiviTripRoadTest : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    traveltest::TravelFixture::resetTravel();
    Strings::LoadLanguage(0);
    enterWorld(testsupport::World::travelSample(), testsupport::World::travelData());
    // Each of the worker's sleeps lasts two frames, so a step it handed
    // over before sleeping has run when it wakes.
    harness.onSleep = [this](size_t) {
      const int seen = played;
      modtest::eventually([&] { return played >= seen + 2 || stopped; });
    };
  }
  void TearDown() override {
    ZiviController::gI().finishZivi();
    stopped = true;
    harness.joinAll();
    traveltest::TravelFixture::resetTravel();
    InWorldFixture::TearDown();
  }

  // Frames with the world answering until done() holds, at most limit;
  // every info line queued on the way is kept, as the screen shows them
  // one after another and lets them go.
  bool play(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      frame();
      world->step();
      ++played;
      keepInfoLines();
      if (done()) return true;
    }
    return false;
  }
  void keepInfoLines() {
    WorldLock lock;
    for (const auto& i : GameScr::info1->info->infoWaitToShow) {
      if (i && std::find(queued_.begin(), queued_.end(), i) == queued_.end()) queued_.push_back(i);
    }
  }
  Lines infoLines() const {
    Lines out;
    for (const auto& i : queued_) out.push_back(i->s);
    return out;
  }

  std::atomic<int> played{0};
  std::atomic<bool> stopped{false};
  modtest::WorkerHarness harness;

 private:
  std::vector<std::shared_ptr<InfoItem>> queued_;
};

TEST_F(ZiviTripRoadTest, ATripTwoExitsAwayChangesMapsTwiceAndArrives) {
  ASSERT_EQ(TileMap::mapID, 0);
  const int mapsBefore = world->mapsSent();
  std::vector<int> visited;
  {
    WorldLock lock;
    ZiviController::gI().start(40);
  }
  ASSERT_TRUE(play([&] {
    if (visited.empty() || visited.back() != world->mapId()) visited.push_back(world->mapId());
    return !ZiviController::gI().IsActing() && infoLines().size() >= 2;
  })) << "the trip did not end";
  EXPECT_EQ(visited, (std::vector<int>{0, 39, 40}));
  EXPECT_EQ(TileMap::mapID, 40);
  EXPECT_EQ(world->mapsSent() - mapsBefore, 2);
  EXPECT_EQ(world->changeMapRequests(), 2) << "one request per exit";
  EXPECT_EQ(infoLines(), (Lines{"Đi đến: Thung lũng đá", "Đã đến nơi!"}));
}

}  // namespace
