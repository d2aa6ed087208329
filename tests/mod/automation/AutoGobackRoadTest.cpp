// The return after death end to end: the scripted world kills the own
// character on a ledge of the village in another zone; the client asks to
// be revived, comes back to life at home, travels back through the exit,
// asks for the zone and teleports to where it died.
#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "client/core/WorldLock.h"
#include "client/net/Service.h"
#include "client/world/Char.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoGoback.h"
#include "mod/foundation/Utils.h"
#include "tests/mod/travel/TripRoadFixture.h"

namespace {

using namespace CLIENT_NS;

// The village's lower stone ledge (tiles 8 to 13 of row 7), and the zone
// the character died in.
constexpr int kLedgeX = 250, kLedgeY = 168;
constexpr int kDeathZone = 2;
constexpr int kVillage = 0, kHome = 21;
// The return waits on the clock, not on frames: only the 20 s bound counts.
constexpr int kWallClockBound = 1'000'000;

class AutoGobackRoadTest : public traveltest::TripRoadFixture {
 protected:
  // The trip back enters the village beside the exit from home and the zone
  // change enters it where it stands: the client shifts each arrival up to
  // 80 px right, so the next exit (to the station) is moved clear of both.
  testsupport::World worldToPlay() override {
    auto w = testsupport::World::travelSample();
    bool moved = false;
    for (auto& m : w.maps) {
      if (m.id != kVillage) continue;
      for (auto& e : m.exits) {
        if (e.name == "Trạm Đông") {
          e.minX = 620;
          e.maxX = 660;
          moved = true;
        }
      }
    }
    EXPECT_TRUE(moved) << "no exit to the station in the village";
    return w;
  }
  void SetUp() override {
    TripRoadFixture::SetUp();
    if (HasFatalFailure()) return;
    WorldLock lock;
    AutoGoback::reset();
  }
  void TearDown() override {
    {
      WorldLock lock;
      AutoGoback::reset();
    }
    TripRoadFixture::TearDown();
  }
};

TEST_F(AutoGobackRoadTest, ADeathInAnotherZoneIsFollowedByTheRevivalTheTripBackTheZoneAndThePlace) {
  ASSERT_EQ(TileMap::mapID, kVillage);
  {
    WorldLock lock;
    Service::gI().requestChangeZone(kDeathZone, 0);
  }
  ASSERT_TRUE(play([] { return TileMap::zoneID == kDeathZone; })) << "no zone change";
  {
    WorldLock lock;
    Utils::TeleportMyChar(kLedgeX, kLedgeY);
    AutoGoback::setState(static_cast<int>(GoBackMode::GoBackToWhereIDied));
  }
  ASSERT_TRUE(play([&] { return world->moves().back() == std::pair{kLedgeX, kLedgeY}; }));
  const int zoneRequestsBefore = world->zoneRequests();

  std::vector<int> visited{world->mapId()};
  const auto note = [&] {
    if (visited.back() != world->mapId()) visited.push_back(world->mapId());
  };
  world->kill();
  const auto killed = std::chrono::steady_clock::now();
  ASSERT_TRUE(play([&] {
    note();
    return world->death().returnTownRequests() > 0;
  }, kWallClockBound)) << "no revival request";
  const auto waited =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - killed).count();
  EXPECT_GE(waited, AutoGoback::kReviveAfterMs);
  // A loaded machine plays frames late, and a tick more than the death
  // window after the last one starts the wait again: the bound allows one
  // such restart.
  EXPECT_LE(waited, 2 * (AutoGoback::kDeathWindowMs + AutoGoback::kTickMs) + 500);

  ASSERT_TRUE(play([&] {
    note();
    WorldLock lock;
    return !AutoGoback::IsGoingBack();
  }, kWallClockBound)) << "the return did not end on map " << world->mapId() << " zone " << world->zone();
  EXPECT_EQ(visited, (std::vector<int>{kVillage, kHome, kVillage}));
  EXPECT_EQ(world->death().returnTownRequests(), 1);
  EXPECT_GE(world->zoneRequests() - zoneRequestsBefore, 1);
  EXPECT_EQ(world->moves().back(), (std::pair{kLedgeX, kLedgeY})) << "the last report is the place of death";
  WorldLock lock;
  EXPECT_EQ(TileMap::mapID, kVillage);
  EXPECT_EQ(TileMap::zoneID, kDeathZone);
  EXPECT_EQ(Char::myCharz()->cy, kLedgeY);
  EXPECT_GT(Char::myCharz()->cHP, 0);
}

}  // namespace
