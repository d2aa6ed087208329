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

#include "client/core/GameCanvas.h"
#include "client/core/WorldLock.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Panel.h"
#include "client/world/GameScr.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "mod/travel/VexaZivi.h"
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
    enterWorld(worldToPlay(), testsupport::World::travelData());
    {
      // Lines an earlier test queued are not this trip's.
      WorldLock lock;
      GameScr::info1->info->infoWaitToShow.removeAllElements();
    }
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

  virtual testsupport::World worldToPlay() { return testsupport::World::travelSample(); }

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

  // Plays a trip to mapId until it ends, noting every map the world sent.
  bool trip(int mapId, std::vector<int>& visited, const std::function<void()>& onEachFrame = {}) {
    {
      WorldLock lock;
      ZiviController::gI().start(mapId);
    }
    return play([&] {
      if (visited.empty() || visited.back() != world->mapId()) visited.push_back(world->mapId());
      if (onEachFrame) onEachFrame();
      return !ZiviController::gI().IsActing() && infoLines().size() >= 2;
    });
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

TEST_F(ZiviTripRoadTest, ADeathMidTripRevivesAtHomeAndReplansFromThereWithoutASecondDestinationLine) {
  ASSERT_EQ(TileMap::mapID, 0);
  std::vector<int> visited;
  bool killed = false;
  ASSERT_TRUE(trip(40, visited, [&] {
    if (!killed && world->mapId() == 39) {
      world->kill();
      killed = true;
    }
  })) << "the trip did not end";
  ASSERT_TRUE(killed);
  // Dead on the step's start map: one revival request, home, and the new
  // route from there through the village.
  EXPECT_EQ(world->death().returnTownRequests(), 1);
  EXPECT_EQ(visited, (std::vector<int>{0, 39, 21, 0, 39, 40}));
  EXPECT_EQ(TileMap::mapID, 40);
  EXPECT_EQ(infoLines(), (Lines{"Đi đến: Thung lũng đá", "Đã đến nơi!"}));
  WorldLock lock;
  EXPECT_GT(me().cHP, 0);
  EXPECT_FALSE(me().meDead);
}

// The special capsule in the bag: the trip asks for its destinations; the
// cold plain it offers is four links from map 40, the exits two, so the route starts with an exit and the list
// that opened is closed again without a choice.
class ZiviTripCapsuleRoadTest : public ZiviTripRoadTest {
 protected:
  testsupport::World worldToPlay() override {
    auto w = testsupport::World::travelSample();
    w.me.bag = {{194, 1, "", "", {}}, {}, {}};
    w.capsuleDestinations = {{"Đồng tuyết", "Trái đất"}};
    return w;
  }
};

TEST_F(ZiviTripCapsuleRoadTest, TheCapsuleListAUnusedRouteOpenedIsClosedAndTheTripGoesByTheExits) {
  ASSERT_EQ(TileMap::mapID, 0);
  ASSERT_TRUE(VexaZivi::isUseCapsuleVip);
  std::vector<int> visited;
  bool listShown = false;
  ASSERT_TRUE(trip(40, visited, [&] {
    WorldLock lock;
    const auto& panel = GameCanvas::panel;
    if (panel && panel->isShow && panel->type == Panel::TYPE_MAPTRANS) listShown = true;
  })) << "the trip did not end";
  EXPECT_TRUE(listShown) << "the capsule's list never opened";
  EXPECT_EQ(world->client().count(testsupport::worldcmd::USE_ITEM), 1u);
  EXPECT_EQ(world->client().count(testsupport::worldcmd::MAP_TRASPORT), 0u) << "no destination was chosen";
  EXPECT_EQ(visited, (std::vector<int>{0, 39, 40}));
  WorldLock lock;
  ASSERT_TRUE(GameCanvas::panel);
  EXPECT_FALSE(GameCanvas::panel->isShow);
}

}  // namespace
