// Re-login end to end: logged in to the scripted world with the feature's clock
// in the test's hand, the world drops the connection; the client shows the server
// list with a countdown, logs in again on a new connection 30 s later, and a
// fresh server of the same world lets it in; the client then travels back to
// the recorded map, changes to the recorded zone and teleports to the place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/WorldLock.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/ui/MsgDlg.h"
#include "client/world/TileMap.h"
#include "mod/accounts/AutoLogin.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "mod/travel/ZiviController.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/mod/accounts/LoginRequests.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/mod/travel/TravelFixture.h"

namespace {

using namespace CLIENT_NS;
using testsupport::GameWorldServer;
using testsupport::TestServer;

constexpr int kReturnMap = 39, kReturnZone = 3;
constexpr int kClearOfEntry = 200;
constexpr int64_t kFrameMs = 20;
// A little more than the gate between two ticks of a re-login step.
constexpr int64_t kTickMs = AutoLogin::kTickGateMs + 1;

class AutoLoginRoadTest : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    traveltest::TravelFixture::resetTravel();
    AutoLogin::Reset();
    AutoLogin::clock = [this] { return now.load(); };
    Strings::LoadLanguage(0);
    harness.onSleep = [this](size_t) {
      const int seen = played;
      modtest::eventually([&] { return played >= seen + 2 || stopped; });
    };
    GameEvents::probe = [this](std::string_view step) {
      if (step == "VexaPickMob.Update" && AutoLogin::steps != AutoLogin::STEP_WATCHING) ++fightsWhileRunning;
      return false;
    };
    enterWorld(testsupport::World::travelSample(), testsupport::World::travelData());
  }
  void TearDown() override {
    GameEvents::probe = nullptr;
    ZiviController::gI().finishZivi();
    stopped = true;
    harness.joinAll();
    AutoLogin::Reset();
    // A connection the last attempt left under way ends with the test.
    Session_ME::gI().close();
    traveltest::TravelFixture::resetTravel();
    InWorldFixture::TearDown();
  }

  // One frame after the clock moved on by ms; the serving world answers.
  void tick(int64_t ms = kFrameMs) {
    now += ms;
    frame();
    if (serving) serving->step();
    ++played;
  }
  bool play(const std::function<bool()>& done, int limit = 3000, int64_t ms = kFrameMs) {
    for (int i = 0; i < limit && !done(); ++i) tick(ms);
    return done();
  }
  std::string dialogText() const {
    if (!GameCanvas::msgdlg || GameCanvas::currentDialog != GameCanvas::msgdlg) return "";
    std::string out;
    for (const auto& line : GameCanvas::msgdlg->info) out += (out.empty() ? "" : " ") + line;
    return out;
  }
  // In English: the mod's texts follow the server list's language.
  static std::string countdown(int seconds) { return "Reattempt login in " + std::to_string(seconds) + " seconds!"; }

  // On the return map and zone, standing clear of the entry place, with the
  // feature switched on until it took that place as its return point.
  void standOnReturnPoint() {
    {
      WorldLock lock;
      ZiviController::gI().start(kReturnMap);
    }
    ASSERT_TRUE(play([] { return TileMap::mapID == kReturnMap && !ZiviController::gI().IsActing(); }))
        << "the first trip did not arrive";
    Service::gI().requestChangeZone(kReturnZone, 0);
    ASSERT_TRUE(play([] { return TileMap::zoneID == kReturnZone && !Char::isLoadingMap; })) << "no zone change";
    ASSERT_TRUE(play([] { return me().statusMe == Char::A_STAND; }, 200));
    // Every arrival lands up to 80 px right of its place, and the trip back
    // arrives twice (the map, then the zone): standing 200 px from the entry
    // keeps the return point well past the teleport's 15 px whatever the
    // landings were.
    const int entry = me().cx;
    Utils::TeleportMyChar(entry > TileMap::pxw / 2 ? entry - kClearOfEntry : entry + kClearOfEntry);
    returnX = me().cx;
    ASSERT_GT(std::abs(returnX - entry), kClearOfEntry - 20);
    AutoLogin::SetState(true);
    ASSERT_TRUE(play([] { return AutoLogin::recorded; }, 200)) << "no return point recorded";
    ASSERT_EQ(AutoLogin::lastX, returnX);
  }
  // Drops the connection and plays until the client noticed.
  void dropAndNotice() {
    serving->drop();
    serving = nullptr;
    ASSERT_TRUE(play([] { return AutoLogin::steps == AutoLogin::STEP_LOGGING_IN; }, 500)) << "the loss went unseen";
  }
  // Plays countdown ticks until the client attempted a login; the time from
  // the countdown's start to the attempt.
  int64_t untilAttempt() {
    const int64_t start = AutoLogin::lastTimeAttemptLogin;
    EXPECT_TRUE(play([&] { return AutoLogin::lastTimeAttemptLogin != start; }, 60, kTickMs)) << "no attempt";
    return AutoLogin::lastTimeAttemptLogin - start;
  }
  // The login requests of connection i.
  std::vector<testsupport::Bytes> loginsOn(size_t i) { return logintest::loginsOn(server.client(i)); }
  // The connection the login request of an attempt went out on: the newest
  // one (the server list may have opened one of its own before).
  TestServer::Client& loginConnection() {
    EXPECT_TRUE(testsupport::eventually([&] {
      const size_t n = server.clientCount();
      return n > 0 && !loginsOn(n - 1).empty();
    })) << "no login request";
    return server.client(server.clientCount() - 1);
  }

  std::atomic<int64_t> now{1'000'000};  // the feature's clock
  std::atomic<int> played{0};
  std::atomic<bool> stopped{false};
  int fightsWhileRunning = 0;
  int returnX = 0;
  modtest::WorkerHarness harness;
  GameWorldServer* serving = nullptr;
  std::unique_ptr<GameWorldServer> next;

  void SetUpServing() { serving = world.get(); }
};

TEST_F(AutoLoginRoadTest, ALostConnectionLogsInAgainAfterThirtySecondsAndGoesBackToThePlace) {
  SetUpServing();
  standOnReturnPoint();
  ASSERT_FALSE(HasFatalFailure());
  const int returnY = AutoLogin::lastY;
  EXPECT_EQ(AutoLogin::lastMapID, kReturnMap);
  EXPECT_EQ(AutoLogin::lastZoneID, kReturnZone);
  EXPECT_EQ(returnY, Utils::GetYGround(returnX));

  dropAndNotice();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen) << "the server list in the frame of the loss";
  EXPECT_EQ(dialogText(), countdown(30));
  EXPECT_TRUE(AutoLogin::IsRunning());

  // The countdown: about one tick in 0.75 s, none of them connecting.
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    tick(kTickMs);
    shown.push_back(dialogText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{countdown(30), countdown(29), countdown(28), countdown(27),
                                             countdown(27), countdown(26)}));
  EXPECT_EQ(untilAttempt(), AutoLogin::kRetryMs + kTickMs - AutoLogin::kRetryMs % kTickMs)
      << "the first tick at or past 30 s attempts";

  // One login request, on a new connection, exactly as the login screen sends it.
  auto& again = loginConnection();
  size_t requests = 0;
  for (size_t i = 0; i < server.clientCount(); ++i) requests += loginsOn(i).size();
  EXPECT_EQ(requests, 2u) << "the first login and the attempt";
  testsupport::PayloadWriter expected;
  expected.i8(testsupport::worldcmd::LOGIN).utf("tester").utf("secret").utf(GameMidlet::VERSION).i8(0);
  const auto logins = loginsOn(server.clientCount() - 1);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0], expected.bytes());
  EXPECT_TRUE(GameCanvas::currentScreen == GameCanvas::loginScr) << "the login screen waits for the answer";

  // A fresh server of the same world lets the character in on its first map.
  next = world->serveNext(again);
  serving = next.get();
  ASSERT_TRUE(play([] { return AutoLogin::steps == AutoLogin::STEP_GOING_BACK; }, 1500)) << "not back in the game";
  EXPECT_EQ(next->logins().size(), 1u);
  EXPECT_EQ(TileMap::mapID, 0);

  std::vector<int> maps{TileMap::mapID};
  ASSERT_TRUE(play(
      [&] {
        if (maps.back() != TileMap::mapID) maps.push_back(TileMap::mapID);
        return AutoLogin::steps == AutoLogin::STEP_WATCHING;
      },
      4000, 60))
      << "the trip back did not end";
  EXPECT_EQ(maps, (std::vector<int>{0, kReturnMap}));
  EXPECT_EQ(TileMap::zoneID, kReturnZone);
  EXPECT_EQ(next->zoneRequests(), 1);
  EXPECT_EQ(me().cx, returnX);
  EXPECT_EQ(me().cy, returnY);
  ASSERT_TRUE(play([&] { return !next->moves().empty() && next->moves().back().first == returnX; }, 200))
      << "the teleport was not reported";
  EXPECT_EQ(fightsWhileRunning, 0) << "auto-fight is held while re-login runs";
  EXPECT_FALSE(AutoLogin::IsRunning());
}

TEST_F(AutoLoginRoadTest, AnUnansweredLoginIsAttemptedAgainThirtySecondsLater) {
  SetUpServing();
  AutoLogin::SetState(true);
  dropAndNotice();
  ASSERT_FALSE(HasFatalFailure());
  untilAttempt();
  auto& first = loginConnection();
  const size_t firstIndex = server.clientCount() - 1;
  // Nobody answers: the wait gives way to the countdown from 30 again.
  tick(kTickMs);
  EXPECT_EQ(dialogText(), countdown(30));
  EXPECT_EQ(AutoLogin::steps, AutoLogin::STEP_LOGGING_IN);
  EXPECT_EQ(untilAttempt(), AutoLogin::kRetryMs + kTickMs - AutoLogin::kRetryMs % kTickMs);
  ASSERT_TRUE(testsupport::eventually([&] { return server.clientCount() > firstIndex + 1; }));
  loginConnection();
  EXPECT_TRUE(first.waitForPeerClose()) << "the unanswered connection was closed";
  EXPECT_EQ(fightsWhileRunning, 0);
}

TEST_F(AutoLoginRoadTest, ADropOnTheWayBackStartsTheCountdownAgain) {
  SetUpServing();
  standOnReturnPoint();
  ASSERT_FALSE(HasFatalFailure());
  dropAndNotice();
  ASSERT_FALSE(HasFatalFailure());
  untilAttempt();
  next = world->serveNext(loginConnection());
  serving = next.get();
  ASSERT_TRUE(play([] { return AutoLogin::steps == AutoLogin::STEP_GOING_BACK; }, 1500));
  serving->drop();
  serving = nullptr;
  ASSERT_TRUE(play([] { return AutoLogin::steps == AutoLogin::STEP_LOGGING_IN; }, 500, kTickMs))
      << "the loss in step 2 went unseen";
  EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen);
  EXPECT_EQ(dialogText(), countdown(30));
}

TEST_F(AutoLoginRoadTest, WithoutARecordedPointTheClientStaysWhereTheLoginPutIt) {
  SetUpServing();
  AutoLogin::SetState(true);  // the loss comes before any return point was taken
  dropAndNotice();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FALSE(AutoLogin::recorded);
  untilAttempt();
  next = world->serveNext(loginConnection());
  serving = next.get();
  ASSERT_TRUE(play([] { return AutoLogin::steps == AutoLogin::STEP_GOING_BACK; }, 1500));
  ASSERT_TRUE(play([] { return AutoLogin::steps == AutoLogin::STEP_WATCHING; }, 10, kTickMs));
  const size_t moves = next->moves().size();
  play([] { return false; }, 20, kTickMs);
  EXPECT_EQ(TileMap::mapID, 0);
  EXPECT_EQ(next->changeMapRequests(), 0);
  EXPECT_EQ(next->zoneRequests(), 0);
  EXPECT_LE(next->moves().size(), moves + 1) << "no teleports";
  EXPECT_FALSE(ZiviController::gI().IsActing());
}

}  // namespace
