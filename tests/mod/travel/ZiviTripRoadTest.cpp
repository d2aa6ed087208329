// A trip of the travel controller end to end: logged in to the scripted
// world of the stand-in map graph, the controller walks the own character
// through two exits while the engine plays frames and the world answers.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/WorldLock.h"
#include "client/ui/Panel.h"
#include "client/world/TileMap.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviController.h"
#include "tests/mod/travel/TripRoadFixture.h"

namespace {

using namespace CLIENT_NS;
using traveltest::Lines;

class ZiviTripRoadTest : public traveltest::TripRoadFixture {
 protected:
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
};

TEST_F(ZiviTripRoadTest, ATripTwoExitsAwayChangesMapsTwiceAndArrives) {
  ASSERT_EQ(TileMap::mapID, 0);
  const int mapsBefore = world->mapsSent();
  std::vector<int> visited;
  ASSERT_TRUE(trip(40, visited)) << "the trip did not end";
  EXPECT_EQ(visited, (std::vector<int>{0, 39, 40}));
  EXPECT_EQ(TileMap::mapID, 40);
  EXPECT_EQ(world->mapsSent() - mapsBefore, 2);
  EXPECT_EQ(world->changeMapRequests(), 2) << "one request per exit";
  EXPECT_EQ(infoLines(), (Lines{"Go to: Thung lũng đá", "Destination reached!"}));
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
  EXPECT_EQ(infoLines(), (Lines{"Go to: Thung lũng đá", "Destination reached!"}));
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
