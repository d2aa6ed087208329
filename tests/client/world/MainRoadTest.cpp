// The client's main road, run by the instance's main object in a headless
// engine against the scripted game world: start, splash, server list, login,
// data sets, the own character and the first map on the game screen; other
// characters coming, moving and leaving; walking into exits and the server's
// map changes (by spaceship, then at once).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Controller.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Teleport.h"
#include "client/world/TileMap.h"
#include "platform/Input.h"
#include "tests/client/world/WorldRoad.h"
#include "tests/support/Colour.h"
#include "tests/support/GameWorld.h"

namespace {
using namespace CLIENT_NS;
using testsupport::GameWorldServer;
using testsupport::near;
using testsupport::World;

constexpr uint32_t kGrass = 0x4C9A3C, kBodyA = 0xD03030, kBodyB = 0x30A040;

// Drawn colours are blended: within this of the expected one per channel.
constexpr int kBlend = 6;

class MainRoad : public road::WorldRoad {
 protected:
  // A map pixel of the last frame.
  uint32_t mapPixel(int x, int y) { return pixel(x - GameScr::cmx, y - GameScr::cmy) & 0xFFFFFF; }
  void hold(platform::KeyCode key, bool down) {
    engine->injectKey(key, down);
    frame();
  }
  // Walks with the key held until the server was asked for another map.
  void walkIntoExit(platform::KeyCode key) {
    const int asked = world->changeMapRequests();
    ASSERT_TRUE(run([] { return !InfoDlg::isShow && !me().isTeleport; })) << "keys stay locked";
    hold(key, true);
    const bool reached = run([&] { return world->changeMapRequests() > asked; }, 400);
    hold(key, false);
    ASSERT_TRUE(reached) << "the exit was not reached from x " << me().cx;
  }
};

TEST_F(MainRoad, TheRoadEndsWithTheOwnCharacterStandingOnTheShownMap) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  const Char& m = me();
  EXPECT_EQ(m.charID, 1);
  EXPECT_EQ(m.cName, "tester");
  EXPECT_EQ(m.body, 2) << "worn outfit";
  EXPECT_EQ(m.leg, 1);
  EXPECT_EQ(GameScr::hpPotion, 5) << "the bean in the bag";
  EXPECT_EQ(TileMap::mapID, 0);
  EXPECT_EQ(TileMap::mapName, "Làng Aru");
  EXPECT_EQ(TileMap::vGo.size(), 1);
  EXPECT_FALSE(Char::isLoadingMap);
  EXPECT_FALSE(GameCanvas::isLoading);
  EXPECT_GE(m.cx, 150);
  EXPECT_LT(m.cx, 230) << "the entry place plus up to 79 pixels";
  ASSERT_TRUE(run([] { return me().statusMe == Char::A_STAND; }, 100)) << "status " << me().statusMe;
  EXPECT_EQ(m.cy, 264) << "on the grass row";
  EXPECT_EQ(world->finishLoadMaps(), 1);
  // The entry reports the place, unless its random step was 0: the place is
  // then the one the server gave, which the client does not send back.
  if (m.cx != 150) {
    ASSERT_FALSE(world->moves().empty()) << "the entry reports the place";
    EXPECT_EQ(world->moves().front().first, m.cx);
  }

  // The frame on screen: grass under the character, its body above its feet.
  frame();
  const int gx = (m.cx / 24 + 2) * 24 + 12;  // the middle of a grass tile, off its border
  EXPECT_TRUE(near(mapPixel(gx, 276), kGrass, kBlend)) << std::hex << mapPixel(gx, 276);
  EXPECT_TRUE(near(mapPixel(m.cx, m.cy - 12), kBodyA, kBlend)) << std::hex << mapPixel(m.cx, m.cy - 12);
}

TEST_F(MainRoad, ACharacterTheServerAddsIsInTheZoneMovesWhenMovedAndLeavesWhenRemoved) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  testsupport::PlayerSpec bulma;
  bulma.id = 7;
  bulma.name = "Bulma";
  bulma.x = 100;  // left of the own character, clear of the interface
  bulma.y = 264;
  world->addPlayer(bulma);
  ASSERT_TRUE(run([] { return GameScr::findCharInMap(7) != nullptr; }));
  const auto other = GameScr::findCharInMap(7);
  EXPECT_EQ(other->cName, "Bulma");
  EXPECT_EQ(other->cx, 100);
  EXPECT_NE(other->statusMe, Char::A_DEAD) << "alive with HP";
  frame();
  EXPECT_TRUE(near(mapPixel(100, 252), kBodyB, kBlend)) << std::hex << mapPixel(100, 252);

  world->movePlayer(7, 60, 264);
  ASSERT_TRUE(run([&] { return other->cx == 60; }, 200)) << "at " << other->cx;
  EXPECT_EQ(other->cy, 264);

  world->removePlayer(7);
  ASSERT_TRUE(run([] { return GameScr::findCharInMap(7) == nullptr; }));
  EXPECT_EQ(GameScr::vCharInMap.size(), 0);
}

TEST_F(MainRoad, KeysWalkIntoTheExitsAndTheServerChangesTheMapBySpaceshipThenAtOnce) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  const int startX = me().cx;
  // The entry is reported only when its random step moved the character.
  const size_t entryMoves = world->moves().size();

  // Left to the village's exit: moves are reported, then the map change.
  walkIntoExit(platform::KeyCode::LeftArrow);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(world->changeMapRequests(), 1);
  EXPECT_EQ(world->lastChangeCommand(), testsupport::worldcmd::REQUEST_CHANGE_MAP);
  ASSERT_GT(world->moves().size(), entryMoves);
  EXPECT_LT(world->moves().back().first, startX);
  EXPECT_LE(world->moves().back().first, 40) << "the report before the request lies in the exit";

  // Map clear, then map 39 by spaceship: the character lands, the map is
  // reported ready.
  ASSERT_TRUE(run([] { return TileMap::mapID == 39; }));
  EXPECT_EQ(world->arrival(), 1);
  EXPECT_TRUE(me().isTeleport) << "in the ship";
  EXPECT_EQ(Teleport::vTeleport.size(), 1);
  ASSERT_TRUE(run([] { return !me().isTeleport && Teleport::vTeleport.size() == 0; }, 300)) << "the ship stays";
  ASSERT_TRUE(run([this] { return world->finishLoadMaps() == 2; }));
  ASSERT_TRUE(run([] { return me().statusMe == Char::A_STAND; }, 100));
  EXPECT_EQ(me().cy, 216) << "on map 39's grass";
  EXPECT_FALSE(Char::ischangingMap);
  EXPECT_TRUE(onGameScreen());

  // Right to its exit, asked for as a training map's: back to the village,
  // shown at once.
  walkIntoExit(platform::KeyCode::RightArrow);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(world->changeMapRequests(), 2);
  EXPECT_EQ(world->lastChangeCommand(), testsupport::worldcmd::GET_MAP_OFFLINE);
  ASSERT_TRUE(run([] { return TileMap::mapID == 0; }));
  EXPECT_EQ(world->arrival(), 2);
  EXPECT_FALSE(me().isTeleport);
  EXPECT_TRUE(Teleport::vTeleport.size() == 0);
  ASSERT_TRUE(run([this] { return world->finishLoadMaps() == 3; }));
  ASSERT_TRUE(run([] { return me().statusMe == Char::A_STAND; }, 100));
  EXPECT_EQ(me().cy, 264);
  EXPECT_GE(me().cx, 150);
  EXPECT_FALSE(Controller::isStopReadMessage);
}

}  // namespace
