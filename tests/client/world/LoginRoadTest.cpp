// The login road of a fresh instance, run by its main object in a headless
// engine against the scripted test server: the start installs the built-in
// list and connects, nothing answers there, so the canvas tries the other
// built-in server and shows the restart message; the splash loads
// "server_config.txt" (naming the test server) and connects, the server list
// appears, the login screen opens and closes, and Play logs in with the
// remembered account.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Rms.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/Dialog.h"
#include "client/ui/mGraphics.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/SplashScr.h"
#include "mod/foundation/Strings.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "tests/client/world/RoadFixture.h"
#include "tests/support/Colour.h"
#include "tests/support/TestServer.h"

namespace {
using namespace CLIENT_NS;
using namespace std::chrono_literals;
using SL = ServerListScreen;

using LoginRoad = road::RoadFixture;

struct LoginRequest {
  std::string user, pass, version;
  int type = -1;
};

// The login request: the not-logged-in envelope (-29) with sub-command 0.
std::optional<LoginRequest> waitForLogin(testsupport::TestServer::Client& client) {
  std::optional<LoginRequest> found;
  testsupport::eventually([&] {
    for (const auto& f : client.frames()) {
      if (f.command != -29 || f.payload.empty() || f.payload[0] != 0) continue;
      testsupport::PayloadReader r(f.payload);
      r.i8();
      found = LoginRequest{r.utf(), r.utf(), r.utf(), r.i8()};
      EXPECT_EQ(r.left(), 0u);
      return true;
    }
    return false;
  });
  return found;
}

TEST_F(LoginRoad, AFreshStartConnectsThroughTheConfigFileShowsTheListAndPlayLogsIn) {
  {
    std::ofstream config(Rms::serverConfigPath());
    config << "# the scripted test server\n\nTest:127.0.0.1:" << server.port() << ":1\n1\n0\n";
  }
  Rms::saveRMSString("acc", "tester");
  Rms::saveRMSString("pass", "Pass Word");

  // The start: the built-in list is installed, parsed and stored, and its
  // first server chosen. Nothing listens there.
  engine->loadSceneAdditive("ZAZU");
  frame();
  EXPECT_EQ(SL::linkDefault, Strings::DEFAULT_IP_SERVERS);
  EXPECT_EQ(SL::nameServer, (std::vector<std::string>{"Vũ Trụ 1", "Vũ Trụ 2"}));
  EXPECT_EQ(Rms::loadRMSInt("svselect"), 0);
  EXPECT_TRUE(Rms::loadRMS("ZQlink2"));
  EXPECT_EQ(GameMidlet::PORT, 14445);
  ASSERT_TRUE(testsupport::eventually([] { return !Session_ME::gI().isConnected(); }));

  // The canvas's first ticks take that refusal: the splash tries the second
  // built-in server, which refuses too, and shows the restart message.
  ASSERT_TRUE(framesUntil([] {
    const auto& d = GameCanvas::currentDialog;
    return d && d->center && d->center->idAction == GameCanvas::ACTION_RESTART;
  }));
  EXPECT_EQ(GameMidlet::PORT, 14446) << "the retry chose the second server";
  EXPECT_LT(SplashScr::splashScrStat, 30);

  // The splash: its 30th update reads the config file and connects to the
  // test server; the server list follows once the session is up.
  ASSERT_TRUE(framesUntil([] { return SplashScr::instance && GameCanvas::currentScreen.get() == SplashScr::instance; }));
  ASSERT_TRUE(framesUntil([] { return GameCanvas::serverScreen && GameCanvas::currentScreen == GameCanvas::serverScreen; }));
  EXPECT_FALSE(GameCanvas::currentDialog) << "the new list closed the restart message";
  EXPECT_GE(SplashScr::splashScrStat, 36);
  EXPECT_EQ(SL::nameServer, std::vector<std::string>{"Test"});
  EXPECT_EQ(SL::port, std::vector<int16_t>{static_cast<int16_t>(server.port())});
  EXPECT_EQ(GameMidlet::PORT, server.port());
  EXPECT_EQ(LoginScr::serverName, "Test");
  EXPECT_EQ(mResources::language, 1);
  ASSERT_TRUE(server.waitForClients(1));
  const auto clientInfo = server.client(0).waitForFrame(-29);
  ASSERT_TRUE(clientInfo && !clientInfo->payload.empty());
  EXPECT_EQ(clientInfo->payload[0], 2) << "the canvas sent the client type once connected";
  ASSERT_TRUE(framesUntil([] { return SL::testConnect == 2; }));

  // The list is drawn: its buttons, over the scenery of type 0 (its sky
  // only, no background pictures ship).
  frame();
  const auto play = button(3);
  ASSERT_TRUE(play);
  EXPECT_EQ(play->caption, mResources::playAcc.value_or("") + ": tester");
  EXPECT_GT(painted(play->x, play->y, play->w, 24), play->w * 24 / 2) << "the play button";
  EXPECT_EQ(GameCanvas::typeBg, 0);
  const uint32_t sky = pixel(2, GameCanvas::hh);
  EXPECT_TRUE(testsupport::near(sky, 0x18B0F8, 2)) << std::hex << sky;
  const auto account = button(7);
  ASSERT_TRUE(account);

  // Change account: the login screen, drawn with its frame and fields.
  tap(*account);
  ASSERT_TRUE(GameCanvas::loginScr);
  ASSERT_EQ(GameCanvas::currentScreen, GameCanvas::loginScr);
  const auto login = GameCanvas::loginScr;
  EXPECT_EQ(login->tfUser->getText(), "tester");
  for (int i = 0; i < 20; ++i) frame();  // the form slides into place
  EXPECT_TRUE(nearWhite(pixel(login->xLog + 4, login->yLog + 85))) << std::hex << pixel(login->xLog + 4, login->yLog + 85);
  const TField& user = *login->tfUser;
  EXPECT_GT(painted(user.x, user.y, user.width, user.height), user.width * user.height / 2);
  EXPECT_GT(inked(user.x, user.y, user.width, user.height), user.width) << "the field's border and text over the frame";

  // OK (the centre soft key) keeps the account and goes back to the list.
  tap(GameCanvas::hw, GameCanvas::h - mScreen::cmdH / 2);
  ASSERT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen);
  EXPECT_FALSE(GameCanvas::loginScr);
  EXPECT_EQ(Rms::loadRMSString("acc"), "tester");
  EXPECT_EQ(Rms::loadRMSString("pass"), "Pass Word");

  // Play: the login request with the remembered account.
  tap(*button(3));
  ASSERT_TRUE(GameCanvas::loginScr);
  EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::loginScr);
  const auto sent = waitForLogin(server.client(0));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->user, "tester");
  EXPECT_EQ(sent->pass, "Pass Word");
  EXPECT_EQ(sent->version, GameMidlet::VERSION);
  EXPECT_EQ(sent->type, 0);
  EXPECT_FALSE(GameCanvas::loginScr->isLogin2);
  EXPECT_EQ(server.clientCount(), 1u) << "one connection all along";
}

}  // namespace
