// The login road of a fresh instance, run by its main object in a headless
// engine against the scripted test server. A server_config.txt names the
// servers: the start connects to its preferred one (the built-in list is
// never tried), the splash's list appears, the login screen opens and
// closes, and Play logs in with the remembered account. Typing in the login
// fields and a refused login go the same road, and a new account typed there
// makes its character on the creation screen and enters the world's map.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Rms.h"
#include "client/net/Cmd.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/Dialog.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/CreateCharScr.h"
#include "client/world/GameScr.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/SplashScr.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "tests/client/world/RoadFixture.h"
#include "tests/client/support/Flush.h"
#include "tests/client/support/Quiet.h"
#include "tests/support/Colour.h"
#include "tests/support/FakeClock.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestServer.h"

namespace {
using namespace CLIENT_NS;
using namespace std::chrono_literals;
using SL = ServerListScreen;

// The built-in list names a server of its own, so that any connection to
// it shows.
class LoginRoad : public road::RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    builtInList_ = Strings::DEFAULT_IP_SERVERS;
    Strings::DEFAULT_IP_SERVERS = "Built-in:127.0.0.1:" + std::to_string(builtIn.port()) + ":0,0,0";
  }
  void TearDown() override {
    RoadFixture::TearDown();
    Strings::DEFAULT_IP_SERVERS = builtInList_;
  }
  static void writeConfig(const std::string& text) { std::ofstream(Rms::serverConfigPath()) << text; }
  // A config file naming only the test server.
  void writeTestConfig() { writeConfig("Test:127.0.0.1:" + std::to_string(server.port()) + ":1\n1\n0\n"); }
  static bool restartShown() {
    const auto& d = GameCanvas::currentDialog;
    return d && d->center && d->center->idAction == GameCanvas::ACTION_RESTART;
  }
  // Frames until the server list shows, connected; false when it does not
  // or a restart message came on the way.
  bool untilTheList() {
    bool restart = false;
    const bool listed = framesUntil([&] {
      restart = restart || restartShown();
      return GameCanvas::serverScreen && GameCanvas::currentScreen == GameCanvas::serverScreen && SL::testConnect == 2;
    });
    EXPECT_FALSE(restart) << "no restart message on the way";
    return listed && !restart;
  }
  // The login screen from the list's account button, slid into place.
  std::shared_ptr<LoginScr> openLoginScreen() {
    tap(*button(SL::ACTION_CHANGE_ACCOUNT));
    if (!GameCanvas::loginScr || GameCanvas::currentScreen != GameCanvas::loginScr) return nullptr;
    for (int i = 0; i < 20; ++i) frame();
    return GameCanvas::loginScr;
  }
  void tapCentreSoftKey() { tap(GameCanvas::hw, GameCanvas::h - mScreen::cmdH / 2); }
  // The message dialog's text, its rows joined; "" when none shows.
  static std::string dialogText() {
    if (!GameCanvas::msgdlg || GameCanvas::currentDialog != GameCanvas::msgdlg) return "";
    std::string out;
    for (const auto& row : GameCanvas::msgdlg->info) out += (out.empty() ? "" : " ") + row;
    return out;
  }
  static bool onTheList() { return GameCanvas::serverScreen && GameCanvas::currentScreen == GameCanvas::serverScreen; }
  // Connection attempts the main session made so far.
  static size_t attempts(const testsupport::LogCapture& log) {
    const auto lines = log.lines();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const auto& l) {
      return l.text.starts_with("connecting...! host=");
    }));
  }
  void tap(const TField& f) { RoadFixture::tap(f.x + f.width / 2, f.y + f.height / 2); }
  using RoadFixture::tap;

  testsupport::TestServer builtIn{testsupport::TestServer::ListPort{}};

 private:
  std::string builtInList_;
};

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

TEST_F(LoginRoad, AFreshStartConnectsToTheConfigFilesPreferredServerShowsTheListAndPlayLogsIn) {
  testsupport::TestServer spare{testsupport::TestServer::ListPort{}};
  writeConfig("# the scripted test server and a spare\n\nSpare:127.0.0.1:" + std::to_string(spare.port()) +
              ":1\nTest:127.0.0.1:" + std::to_string(server.port()) + ":1\n1\n1\n");
  Rms::saveRMSString("acc", "tester");
  Rms::saveRMSString("pass", "Pass Word");

  // The start: the file's list replaces the built-in one and its preferred
  // server is connected to. The try stores no choice.
  engine->loadSceneAdditive("ZAZU");
  frame();
  EXPECT_EQ(SL::linkDefault, Strings::DEFAULT_IP_SERVERS);
  EXPECT_EQ(SL::nameServer, (std::vector<std::string>{"Spare", "Test"}));
  EXPECT_EQ(GameMidlet::PORT, server.port());
  EXPECT_EQ(LoginScr::serverName, "Test");
  EXPECT_EQ(Rms::loadRMSInt("svselect"), -1);
  ASSERT_TRUE(server.waitForClients(1));

  // The splash: its 30th update reads the config file again and keeps the
  // connection; the server list follows, with no restart message before.
  ASSERT_TRUE(untilTheList());
  EXPECT_GE(SplashScr::splashScrStat, 36);
  EXPECT_EQ(SL::nameServer, (std::vector<std::string>{"Spare", "Test"}));
  EXPECT_EQ(GameMidlet::PORT, server.port());
  EXPECT_EQ(Rms::loadRMSInt("svselect"), 1) << "the working connection stored its server";
  EXPECT_TRUE(Rms::loadRMS("ZQlink2"));
  EXPECT_EQ(LoginScr::serverName, "Test");
  EXPECT_EQ(mResources::language, 1);
  const auto clientInfo = server.client(0).waitForFrame(-29);
  ASSERT_TRUE(clientInfo && !clientInfo->payload.empty());
  EXPECT_EQ(clientInfo->payload[0], 2) << "the canvas sent the client type once connected";
  EXPECT_EQ(spare.clientCount(), 0u);
  EXPECT_EQ(builtIn.clientCount(), 0u) << "the built-in list is never tried";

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

// The preferred server refuses: the splash's retry takes the file's next
// server, never the built-in list, and only the working one is stored.
TEST_F(LoginRoad, ARefusedPreferredServerIsFollowedByTheFilesNextServer) {
  testsupport::TestServer dead{testsupport::TestServer::ListPort{}};
  dead.stopListening();
  writeConfig("Dead:127.0.0.1:" + std::to_string(dead.port()) + ":1\nTest:127.0.0.1:" + std::to_string(server.port()) +
              ":1\n1\n0\n");
  engine->loadSceneAdditive("ZAZU");
  frame();
  EXPECT_EQ(GameMidlet::PORT, dead.port()) << "the preferred server first";
  EXPECT_EQ(Rms::loadRMSInt("svselect"), -1);
  ASSERT_TRUE(untilTheList());
  EXPECT_EQ(GameMidlet::PORT, server.port());
  EXPECT_EQ(Rms::loadRMSInt("svselect"), 1);
  EXPECT_EQ(server.clientCount(), 1u);
  EXPECT_EQ(builtIn.clientCount(), 0u) << "the built-in list is never tried";
}

// Keys typed into the login fields stay there: 's' does not move the focus,
// 'j' does not press OK. The password field is reached by Tab or a click.
class LoginTyping : public LoginRoad, public testing::WithParamInterface<bool> {};

TEST_P(LoginTyping, TheAccountAndThePasswordAreWhatWasTyped) {
  const bool byTab = GetParam();
  writeTestConfig();
  engine->loadSceneAdditive("ZAZU");
  ASSERT_TRUE(untilTheList());
  const auto login = openLoginScreen();
  ASSERT_TRUE(login);
  ASSERT_EQ(login->tfUser->getText(), "");

  type("probeuser");
  EXPECT_EQ(login->focus, 0);
  if (byTab) {
    press(platform::KeyCode::Tab);
  } else {
    tap(*login->tfPass);
  }
  EXPECT_EQ(login->focus, 1);
  type("secret1");
  EXPECT_EQ(login->tfUser->getText(), "probeuser");
  EXPECT_EQ(login->tfPass->getText(), "secret1");
  EXPECT_EQ(GameCanvas::currentScreen, login);

  // OK stores them; Play sends them.
  tapCentreSoftKey();
  ASSERT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen);
  EXPECT_EQ(Rms::loadRMSString("acc"), "probeuser");
  EXPECT_EQ(Rms::loadRMSString("pass"), "secret1");
  tap(*button(SL::ACTION_PLAY));
  const auto sent = waitForLogin(server.client(0));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->user, "probeuser");
  EXPECT_EQ(sent->pass, "secret1");
}

INSTANTIATE_TEST_SUITE_P(ToThePassword, LoginTyping, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "ByTab" : "ByAClick"; });

// A refused login (-102 with reason 0 and nothing else) takes the wait cover
// away: the login screen shows again and answers taps.
TEST_F(LoginRoad, ARefusedLoginLeavesTheLoginScreenUncovered) {
  writeTestConfig();
  Rms::saveRMSString("acc", "tester");
  Rms::saveRMSString("pass", "wrong");
  engine->loadSceneAdditive("ZAZU");
  ASSERT_TRUE(untilTheList());
  tap(*button(SL::ACTION_PLAY));
  ASSERT_TRUE(waitForLogin(server.client(0)));
  const auto login = GameCanvas::loginScr;
  ASSERT_TRUE(login);
  ASSERT_EQ(GameCanvas::currentScreen, login);
  EXPECT_TRUE(Char::isLoadingMap) << "the wait cover is up";

  const uint8_t refused[] = {0};
  server.client(0).sendFrame(Cmd::LOGINFAIL, refused);
  ASSERT_TRUE(framesUntil([] { return Rms::loadRMSString("pass") == ""; }));
  for (int i = 0; i < 20; ++i) frame();  // the form slides into place
  EXPECT_EQ(GameCanvas::currentScreen, login);
  EXPECT_FALSE(Char::isLoadingMap);
  EXPECT_TRUE(nearWhite(pixel(login->xLog + 4, login->yLog + 85))) << "the form, not the black cover";
  tap(*login->tfPass);
  EXPECT_EQ(login->focus, 1) << "a tap reaches the login screen";
}

// A listed server where nothing listens: the splash tries it, tries the list
// again once it has read it, then shows the server list and says which
// server cannot be reached, in the list's language (no restart message).
// Nothing connects again until the player asks: Play tries once more.
TEST_F(LoginRoad, AServerThatRefusesIsNamedOnTheServerListAndTriedAgainOnlyByThePlayer) {
  testsupport::LogCapture log;
  testsupport::TestServer dead{testsupport::TestServer::ListPort{}};
  dead.stopListening();
  writeConfig("Dead:127.0.0.1:" + std::to_string(dead.port()) + ":1\n1\n0\n");
  engine->loadSceneAdditive("ZAZU");
  ASSERT_TRUE(framesUntil([] { return onTheList() && !dialogText().empty(); }));
  EXPECT_EQ(dialogText(), "Cannot reach the server Dead");
  EXPECT_FALSE(restartShown());
  EXPECT_FALSE(Session_ME::gI().isConnected());
  EXPECT_EQ(attempts(log), 2u) << "the start's try and the splash's own";

  for (int i = 0; i < 100; ++i) frame();
  EXPECT_EQ(attempts(log), 2u) << "nothing tries by itself";
  EXPECT_EQ(dialogText(), "Cannot reach the server Dead");

  press(platform::KeyCode::Return);
  ASSERT_EQ(dialogText(), "") << "OK closes the message";
  tap(*button(SL::ACTION_PLAY));
  ASSERT_TRUE(framesUntil([] { return onTheList() && !dialogText().empty(); }));
  EXPECT_EQ(attempts(log), 3u);
  EXPECT_EQ(dialogText(), "Cannot reach the server Dead");
  EXPECT_EQ(builtIn.clientCount(), 0u);
}

// A server that takes the connection and then fails the client: the key or
// the answers to the login do not come in time, on the test's clock. 15 s
// after the connect (the key) or after the server's last message (the
// login), the client gives the connection up, shows the server list and says
// the server cannot be reached; the next connection is the player's.
struct Stall {
  const char* name;
  bool keyed;      // the server sends its key at once
  bool dripped;    // its next frame goes out a byte every 2 s
  bool midLogin;   // the scripted world answers the login's first steps, then stops
};

void PrintTo(const Stall& s, std::ostream* os) { *os << s.name; }

class StallingServer : public LoginRoad, public testing::WithParamInterface<Stall> {};

TEST_P(StallingServer, TheLoginIsGivenUpAfterFifteenSecondsAndTheServerNamed) {
  const Stall& k = GetParam();
  testsupport::FakeClock clock;
  if (!k.keyed) server.setAutoKey(std::nullopt);
  writeTestConfig();
  Rms::saveRMSString("acc", "tester");
  Rms::saveRMSString("pass", "secret");
  engine->loadSceneAdditive("ZAZU");
  ASSERT_TRUE(untilTheList()) << "the connection came up";
  auto& c = server.client(0);
  std::unique_ptr<testsupport::GameWorldServer> world;
  if (k.midLogin) {
    world = std::make_unique<testsupport::GameWorldServer>(c, testsupport::World::sampleData(),
                                                           testsupport::World::sample());
    world->quietWhen(testsupport::connectionQuiet);
  }
  tap(*button(SL::ACTION_PLAY));
  ASSERT_EQ(GameCanvas::currentScreen, GameCanvas::loginScr);
  if (k.keyed) {
    ASSERT_TRUE(waitForLogin(c));
  }
  if (world) {
    ASSERT_TRUE(world->run([&] { frame(); }, [&] { return world->loggedIn(); }));
    // The client answers the version check; nothing more comes.
    namespace data = testsupport::datacmd;
    ASSERT_TRUE(framesUntil([&] { return c.count(data::UPDATE_DATA) + c.count(data::NOT_MAP) > 0; }));
  }
  // The frame that trickles: the key message in the clear, else a text the
  // login screen would show (both longer than 7 bytes).
  testsupport::Bytes drip = k.keyed ? c.encodeFrame(Cmd::DIALOG_MESSAGE, testsupport::PayloadWriter().utf("Welcome").bytes())
                                    : testsupport::serverFrame(-27, testsupport::KeySpec{}.payload());
  ASSERT_GT(drip.size(), 8u);
  size_t dripped = 0;
  // 14 s on the test's clock, a second a frame.
  for (int s = 1; s <= 14; ++s) {
    if (k.dripped && s % 2 == 1) c.sendRaw(std::span(drip).subspan(dripped++, 1));
    clock.advance(1000);
    frame();
    ASSERT_EQ(dialogText(), "") << "given up after " << s << " s";
    ASSERT_EQ(GameCanvas::currentScreen, GameCanvas::loginScr);
  }
  EXPECT_TRUE(Char::isLoadingMap) << "the login's wait cover";
  clock.advance(1000);
  frame();
  frame();
  EXPECT_EQ(dialogText(), "Cannot reach the server Test");
  EXPECT_TRUE(onTheList());
  EXPECT_FALSE(Char::isLoadingMap);
  EXPECT_FALSE(Session_ME::gI().isConnected());
  EXPECT_TRUE(c.waitForPeerClose());

  // A minute more: nothing connects by itself, the message stays.
  for (int s = 0; s < 60; ++s) {
    clock.advance(1000);
    frame();
  }
  EXPECT_EQ(server.clientCount(), 1u);
  EXPECT_EQ(dialogText(), "Cannot reach the server Test");
  press(platform::KeyCode::Return);
  tap(*button(SL::ACTION_PLAY));
  EXPECT_TRUE(server.waitForClients(2)) << "Play connects again";
  Session_ME::gI().close();  // before the test's clock goes
}

INSTANTIATE_TEST_SUITE_P(Stalls, StallingServer,
                         testing::Values(Stall{"NoKey", false, false, false}, Stall{"KeyByTheByte", false, true, false},
                                         Stall{"NoAnswerToTheLogin", true, false, false},
                                         Stall{"AnswerByTheByte", true, true, false},
                                         Stall{"SilentMidLogin", true, false, true}),
                         [](const testing::TestParamInfo<Stall>& p) { return p.param.name; });

// The login's time-out counts from the server's last message: one every
// 10 s keeps a slow login going.
TEST_F(LoginRoad, EveryMessageOfTheServerGivesTheLoginAnotherFifteenSeconds) {
  testsupport::FakeClock clock;
  writeTestConfig();
  Rms::saveRMSString("acc", "tester");
  Rms::saveRMSString("pass", "secret");
  engine->loadSceneAdditive("ZAZU");
  ASSERT_TRUE(untilTheList());
  auto& c = server.client(0);
  tap(*button(SL::ACTION_PLAY));
  ASSERT_TRUE(waitForLogin(c));
  for (int s = 1; s <= 40; ++s) {
    if (s % 10 == 0) {
      ASSERT_TRUE(testsupport::flushIncoming(c)) << "a message of the server, dispatched";
    }
    clock.advance(1000);
    frame();
    ASSERT_EQ(dialogText(), "") << "given up after " << s << " s";
  }
  EXPECT_TRUE(Session_ME::gI().isConnected());
  for (int s = 1; s <= 15; ++s) {
    clock.advance(1000);
    frame();
  }
  EXPECT_EQ(dialogText(), "Cannot reach the server Test");
  EXPECT_FALSE(Session_ME::gI().isConnected());
}

// A new account typed on the login screen: the world has no character for
// it, the creation screen shows (not the loading cover), a name typed, a race
// and a hair style chosen with the row keys and OK make the character, and
// the world's first map is shown with it.
TEST_F(LoginRoad, ANewAccountTypedAtLoginMakesItsCharacterOnTheCreationScreenAndEntersTheMap) {
  testsupport::LogCapture log;
  writeTestConfig();
  engine->loadSceneAdditive("ZAZU");
  ASSERT_TRUE(untilTheList());
  testsupport::World w = testsupport::World::sample();
  w.createsCharacters = true;
  testsupport::GameWorldServer world(server.client(0), testsupport::World::sampleData(), w);
  world.quietWhen(testsupport::connectionQuiet);
  const auto play = [&](const std::function<bool()>& cond) { return world.run([this] { frame(); }, cond); };

  const auto login = openLoginScreen();
  ASSERT_TRUE(login);
  type("newhero");
  press(platform::KeyCode::Tab);
  type("secret1");
  tapCentreSoftKey();
  ASSERT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen);
  tap(*button(SL::ACTION_PLAY));

  ASSERT_TRUE(play([] { return CreateCharScr::instance && GameCanvas::currentScreen == CreateCharScr::instance; }))
      << "no creation screen";
  ASSERT_EQ(world.logins().size(), 1u);
  EXPECT_EQ(world.logins()[0].account, "newhero");
  EXPECT_EQ(world.logins()[0].password, "secret1");
  EXPECT_FALSE(world.logins()[0].guest);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FALSE(Char::isLoadingMap) << "the loading cover stays over the screen";
  EXPECT_FALSE(log.contains("no property table")) << "the tile properties came before the screen";
  // The screen, not the black cover: its rows' white frame and the scenery.
  const TField& name = *CreateCharScr::tAddName;
  EXPECT_TRUE(nearWhite(pixel(name.x - 4, name.y + name.height / 2))) << std::hex << pixel(name.x - 4, name.y);
  EXPECT_FALSE(black(pixel(4, 4))) << "the scenery's sky";

  // The name field holds the account's name and the keys: typed over.
  ASSERT_TRUE(name.isFocused());
  EXPECT_EQ(name.getText(), "newhero");
  for (int i = 0; i < 7; ++i) press(platform::KeyCode::Backspace);
  type("kakarot");
  EXPECT_EQ(name.getText(), "kakarot");
  // The race row, one step on; the hair row, one step on.
  const int gender = CreateCharScr::indexGender, hair = CreateCharScr::indexHair;
  press(platform::KeyCode::DownArrow);
  press(platform::KeyCode::RightArrow);
  EXPECT_EQ(CreateCharScr::selected, 1);
  EXPECT_EQ(CreateCharScr::indexGender, (gender + 1) % 3);
  EXPECT_EQ(TileMap::mapID, 39 + CreateCharScr::indexGender) << "that race's scenery";
  press(platform::KeyCode::DownArrow);
  press(platform::KeyCode::RightArrow);
  EXPECT_EQ(CreateCharScr::selected, 2);
  const int chosenGender = CreateCharScr::indexGender, chosenHair = CreateCharScr::indexHair;
  EXPECT_EQ(chosenHair, (hair + 1) % 3);
  EXPECT_EQ(name.getText(), "kakarot") << "the row keys typed nothing";

  // OK makes the character: the world plays it in its first map.
  tapCentreSoftKey();
  ASSERT_TRUE(play([&] {
    return GameScr::instance && GameCanvas::currentScreen == GameScr::instance && world.finishLoadMaps() == 1;
  })) << "the map was not shown";
  ASSERT_EQ(world.creations().size(), 1u);
  EXPECT_EQ(world.creations()[0].name, "kakarot");
  EXPECT_EQ(world.creations()[0].gender, chosenGender);
  EXPECT_EQ(world.creations()[0].hair,
            CreateCharScr::hairID[static_cast<size_t>(chosenGender)][static_cast<size_t>(chosenHair)]);
  EXPECT_EQ(TileMap::mapID, 0);
  EXPECT_EQ(TileMap::mapName, "Làng Aru");
  EXPECT_EQ(Char::myCharz()->cName, "kakarot");
  EXPECT_EQ(Char::myCharz()->cgender, chosenGender);
  EXPECT_FALSE(CreateCharScr::instance) << "the creation screen is let go";
  EXPECT_FALSE(Char::isLoadingMap);
}

}  // namespace
