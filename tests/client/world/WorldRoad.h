#pragma once
// The main road against the scripted world: the server list names the test
// server, the account is remembered, and enterWorld plays the start up to
// the first map shown on the game screen.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "tests/client/world/RoadFixture.h"
#include "tests/support/GameWorld.h"

namespace road {

class WorldRoad : public RoadFixture {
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
    world = std::make_unique<testsupport::GameWorldServer>(server.client(0), testsupport::World::sampleData(),
                                                           testsupport::World::sample());
    ASSERT_TRUE(run([] { return RoadFixture::button(3) != nullptr; }));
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

  std::unique_ptr<testsupport::GameWorldServer> world;
};

}  // namespace road
