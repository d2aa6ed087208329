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
#include "tests/client/world/RoadFixture.h"
#include "tests/support/GameWorld.h"

namespace {
using namespace CLIENT_NS;
using testsupport::GameWorldServer;
using testsupport::World;

constexpr uint32_t kGrass = 0x4C9A3C, kBodyA = 0xD03030, kBodyB = 0x30A040;

bool near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 6) return false;
  }
  return true;
}

class MainRoad : public road::RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    std::ofstream config(Rms::serverConfigPath());
    config << "Test:127.0.0.1:" << server.port() << ":1\n1\n0\n";
    config.close();
    Rms::saveRMSString("acc", "tester");
    Rms::saveRMSString("pass", "secret");
  }

  // Start to the game screen: the server list's Play logs in, the world
  // answers, and the first map is shown.
  void enterWorld() {
    engine->loadSceneAdditive("ZAZU");
    ASSERT_TRUE(framesUntil([] { return GameCanvas::serverScreen && GameCanvas::currentScreen == GameCanvas::serverScreen; }));
    ASSERT_TRUE(server.waitForClients(1));
    world = std::make_unique<GameWorldServer>(server.client(0), World::sampleData(), World::sample());
    ASSERT_TRUE(run([] { return road::RoadFixture::button(3) != nullptr; }));
    const auto play = button(3);
    tap(*play);
    ASSERT_TRUE(run([this] { return world->loggedIn(); })) << "no login request";
    ASSERT_TRUE(run([this] { return onGameScreen() && world->finishLoadMaps() == 1; })) << "the map was not shown";
  }
  bool run(const std::function<bool()>& cond, int maxFrames = 1500) {
    return world ? world->run([this] { frame(); }, cond, maxFrames) : framesUntil(cond, maxFrames);
  }
  static bool onGameScreen() { return GameScr::instance && GameCanvas::currentScreen == GameScr::instance; }
  static Char& me() { return *Char::myCharz(); }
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

  std::unique_ptr<GameWorldServer> world;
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
  // The server reads the report in a later step than the one the client sent it in.
  ASSERT_TRUE(run([&] { return !world->moves().empty(); }, 100)) << "the entry reports the place";
  EXPECT_EQ(world->moves().front().first, m.cx);

  // The frame on screen: grass under the character, its body above its feet.
  frame();
  const int gx = (m.cx / 24 + 2) * 24 + 12;  // the middle of a grass tile, off its border
  EXPECT_TRUE(near(mapPixel(gx, 276), kGrass)) << std::hex << mapPixel(gx, 276);
  EXPECT_TRUE(near(mapPixel(m.cx, m.cy - 12), kBodyA)) << std::hex << mapPixel(m.cx, m.cy - 12);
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
  EXPECT_TRUE(near(mapPixel(100, 252), kBodyB)) << std::hex << mapPixel(100, 252);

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
