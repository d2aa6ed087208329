// The client's main road, run by the instance's main object in a headless
// engine against the scripted game world: start, splash, server list, login,
// data sets, the own character and the first map on the game screen; other
// characters coming, moving and leaving; walking into exits and the server's
// map changes (by spaceship, then at once); the server's interludes: a
// flight between planets, a lucky draw and the personal-information form.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Session_ME.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/CrackBallScr.h"
#include "client/world/GameScr.h"
#include "client/world/RegisterScreen.h"
#include "client/world/Teleport.h"
#include "client/world/TileMap.h"
#include "client/world/TransportScr.h"
#include "platform/Input.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/support/Colour.h"
#include "tests/support/GameWorld.h"

namespace {
using namespace CLIENT_NS;
using namespace std::chrono_literals;
using testsupport::near;

constexpr uint32_t kGrass = 0x4C9A3C, kBodyA = 0xD03030, kBodyB = 0x30A040;

// Drawn colours are blended: within this of the expected one per channel.
constexpr int kBlend = 6;

class MainRoad : public road::InWorldFixture {
 protected:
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
  // then the one the server gave, which the client does not send back. The
  // server reads the report in a later step than the one the client sent it in.
  if (m.cx != 150) {
    ASSERT_TRUE(run([&] { return !world->moves().empty(); }, 100)) << "the entry reports the place";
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

// A burst larger than the receive queue holds (10,000 messages) arrives
// while no frame runs: the session stops reading at the bound and loses
// nothing, so the following frames apply every addition, move and removal in
// the server's order.
TEST_F(MainRoad, ABurstBeyondTheReceiveQueueIsAppliedWholeAndInOrder) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  testsupport::PlayerSpec spec;
  spec.y = 264;
  const auto add = [&](int32_t id, const char* name, int x) {
    spec.id = id;
    spec.name = name;
    spec.x = x;
    return spec.bytes();
  };
  world->addPlayer([&] {
    testsupport::PlayerSpec first = spec;
    first.id = 7;
    first.name = "Bulma";
    first.x = 100;
    return first;
  }());
  ASSERT_TRUE(run([] { return GameScr::findCharInMap(7) != nullptr; }));

  auto& client = world->client();
  namespace cmd = testsupport::worldcmd;
  constexpr int kMoves = 14000;
  testsupport::Bytes burst;
  const auto put = [&](int8_t command, const testsupport::Bytes& payload) {
    const testsupport::Bytes f = client.encodeFrame(command, payload);
    burst.insert(burst.end(), f.begin(), f.end());
  };
  put(cmd::PLAYER_ADD, add(9, "Yamcha", 120));
  for (int i = 0; i < kMoves; ++i) {
    if (i == kMoves / 2) put(cmd::PLAYER_REMOVE, testsupport::playerRemove(7));
    put(cmd::PLAYER_MOVE, testsupport::playerMove(9, 120 + (i % 2) * 40, 264));
  }
  put(cmd::PLAYER_ADD, add(10, "Chiaotzu", 140));
  put(cmd::PLAYER_REMOVE, testsupport::playerRemove(9));
  client.sendRaw(burst);
  ASSERT_TRUE(testsupport::eventually([] { return Session_ME::isReceiveWaiting(); }, 10s))
      << "the burst fills the queue before any frame runs";

  ASSERT_TRUE(run([] { return GameScr::findCharInMap(10) != nullptr && GameScr::findCharInMap(9) == nullptr; }, 200));
  EXPECT_EQ(GameScr::findCharInMap(7), nullptr) << "the removal in the middle";
  EXPECT_EQ(GameScr::vCharInMap.size(), 1);
  EXPECT_EQ(Session_ME::queuedMessages(), 0u);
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

// The rows of the flight screen that no streak crosses: streaks lie in
// bands at multiples of h / 20, at most 3 pixels high.
int streakFreeRow(int near) {
  const int step = GameCanvas::h / TransportScr::n;
  return near / step * step + step / 2 + 1;
}

TEST_F(MainRoad, TheServersFlightShowsTheTransportScreenUntilTheNextMap) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  world->transport(3, TransportScr::TYPE_SPACECRAFT, 39, 1);
  ASSERT_TRUE(run([] { return TransportScr::instance && GameCanvas::currentScreen == TransportScr::instance; }));
  frame();
  const TransportScr& scr = TransportScr::gI();
  const int y = streakFreeRow(GameCanvas::h / 2);
  const uint32_t craft = pixel(scr.cmx + scr.currSpeed, y) & 0xFFFFFF;
  const uint32_t sky = pixel(GameCanvas::w - 10, y) & 0xFFFFFF;
  EXPECT_TRUE(near(craft, 0xCE5E0C, kBlend)) << "the spacecraft: " << std::hex << craft;
  EXPECT_TRUE(near(sky, 0x2EA4FF, kBlend)) << "the day sky: " << std::hex << sky;

  ASSERT_TRUE(run([this] { return world->transportRequests() == 1; }, 400)) << "no arrival request";
  ASSERT_TRUE(run([] { return onGameScreen() && TileMap::mapID == 39; }));
  EXPECT_EQ(world->transportRequests(), 1);
  EXPECT_EQ(world->arrival(), 1);
}

TEST_F(MainRoad, ALuckyDrawIsPlayedOverTheGameScreen) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  constexpr int kPrice = 1000;  // the character holds 1200
  world->send(Cmd::LUCKY_ROUND, testsupport::PayloadWriter().i8(0).i8(3).i16(7).i16(8).i16(9).i8(0).i32(kPrice)
                                    .i16(999).bytes());
  ASSERT_TRUE(run([] { return CrackBallScr::instance && GameCanvas::currentScreen == CrackBallScr::instance; }));
  const CrackBallScr& draw = CrackBallScr::gI();
  // Once the camera has followed the character to its place, a ball is in
  // view: an orange disc.
  const auto inView = [&draw] {
    for (const auto& b : draw.listBall) {
      const int x = b.x - GameScr::cmx, y = b.y - GameScr::cmy;
      if (x > 10 && x < GameCanvas::w - 10 && y > 10 && y < GameCanvas::h - 50) return true;
    }
    return false;
  };
  ASSERT_TRUE(run(inView, 400));
  frame();
  bool orange = false;
  for (const auto& b : draw.listBall) {
    orange = orange || near(pixel(b.x - GameScr::cmx - 5, b.y - GameScr::cmy + 4) & 0xFFFFFF, 0xF08A24, kBlend);
  }
  EXPECT_TRUE(orange);

  ASSERT_TRUE(run([&draw] { return draw.step == 1; }, 3000));
  hold(platform::KeyCode::Alpha1, true);
  hold(platform::KeyCode::Alpha1, false);
  hold(platform::KeyCode::Alpha2, true);  // the money covers one ball only
  hold(platform::KeyCode::Alpha2, false);
  ASSERT_TRUE(run([&draw] { return draw.listBall[0].isDone; }, 200));
  EXPECT_FALSE(draw.listBall[1].chosen());
  const int bx = CrackBallScr::xSkill[0] + 5, by = CrackBallScr::ySkill + 5;
  tap(bx, by);
  tap(bx, by);
  ASSERT_TRUE(run([this] { return world->client().count(Cmd::LUCKY_ROUND) == 1; }, 3000)) << "no crack request";
  EXPECT_EQ(world->client().waitForFrame(Cmd::LUCKY_ROUND)->payload, testsupport::PayloadWriter().i8(0).i8(1).bytes());

  world->send(Cmd::LUCKY_ROUND, testsupport::PayloadWriter().i8(1).i8(1).i16(8).bytes());
  ASSERT_TRUE(run([&draw] { return draw.step == 5 && draw.yP == CrackBallScr::panelRestY(); }, 200));
  EXPECT_EQ(draw.listBall[0].idImg, 8);
  frame();
  const uint32_t panel = pixel(draw.xP + 3, draw.yP + 3) & 0xFFFFFF;
  EXPECT_TRUE(near(panel, 0xDAC9B4, kBlend)) << "the result panel: " << std::hex << panel;
}

TEST_F(MainRoad, TheServersFormRequestShowsTheFormOverTheScenery) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  world->send(Cmd::USER_INFO, testsupport::PayloadWriter().i8(1).bytes());
  ASSERT_TRUE(run([] { return GameCanvas::registerScr && GameCanvas::currentScreen == GameCanvas::registerScr; }));
  frame();
  const RegisterScreen& form = *GameCanvas::registerScr;
  constexpr uint32_t kBox = 0xFFE5C7;
  // Right of the fields, inside the box's frame.
  const uint32_t box = pixel(form.xLog + RegisterScreen::kBoxW - 5, form.yLog + 100) & 0xFFFFFF;
  EXPECT_TRUE(near(box, kBox, kBlend)) << "the box: " << std::hex << box;
  const uint32_t field = pixel(form.tfNgay->x + 2, form.tfNgay->y + 2) & 0xFFFFFF;
  EXPECT_FALSE(near(field, kBox, kBlend)) << "a field: " << std::hex << field;
  const uint32_t scenery = pixel(GameCanvas::w - 10, 80) & 0xFFFFFF;
  EXPECT_FALSE(near(scenery, kBox, kBlend)) << std::hex << scenery;
  EXPECT_FALSE(black(scenery)) << "the scenery beside the form";
  EXPECT_EQ(form.tfSodt->getText(), "01234567890") << "made with the samples";
}

}  // namespace
