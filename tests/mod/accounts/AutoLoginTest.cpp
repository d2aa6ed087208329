// Re-login's own decisions without a server: the tick gate, the way back's
// last steps, the return point's recording and the switch.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/Session_ME.h"
#include "client/ui/ChatPopup.h"
#include "client/world/Char.h"
#include "client/world/CrackBallScr.h"
#include "client/world/GameScr.h"
#include "client/world/LoginScr.h"
#include "client/world/TileMap.h"
#include "client/world/TransportScr.h"
#include "mod/accounts/AutoLogin.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/menu/ModMenuItemBoolean.h"
#include "platform/Time.h"
#include "tests/mod/support/OwnCharFixture.h"

namespace {

using namespace CLIENT_NS;

// The feature keeps its state in statics, so the fixture resets them, replaces the clock and makes
// the session look connected with the game screen current: from here no loss is seen. The tests
// set a step by hand, call Update or OnGameScrUpdate once and read the statics back.
class AutoLoginTest : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    AutoLogin::Reset();
    // Time moves only when a test changes `now`, so the gate is tested to the millisecond without
    // sleeping.
    AutoLogin::clock = [this] { return now; };
    // The connected flag is shared by the whole process, so its earlier value is kept for TearDown
    // to put back.
    wasConnected = Session_ME::connected.load();
    Session_ME::connected = true;
    GameScr::gI();
    GameCanvas::currentScreen = GameScr::instance;
  }
  void TearDown() override {
    AutoLogin::Reset();
    Session_ME::connected = wasConnected;
    GameCanvas::currentScreen.reset();
    GameCanvas::gameTick = 0;
    platform::Time::reset();
    Char::chatPopup.reset();
    ChatPopup::currChatPopup.reset();
    OwnCharFixture::TearDown();
  }
  int sentOf(int8_t command) const {
    int n = 0;
    // Counting one command lets a test ask about it whatever else the same tick sent.
    for (const auto& m : session.sent) n += m.command == command ? 1 : 0;
    return n;
  }

  // Going back to map 21, zone `zone`, (300, 200), standing on map 21 in zone
  // 4; the next Update ticks.
  void goingBackTo(int zone) {
    // Counts start from zero in each pass of a loop over cases.
    session.sent.clear();
    TileMap::mapID = 21;
    TileMap::zoneID = 4;
    AutoLogin::isEnabled = AutoLogin::recorded = true;
    AutoLogin::steps = AutoLogin::STEP_GOING_BACK;
    AutoLogin::lastMapID = 21;
    AutoLogin::lastZoneID = zone;
    AutoLogin::lastX = 300;
    AutoLogin::lastY = 200;
    // An earlier Update may have stamped the current `now`, and the gate needs strictly more than
    // kTickGateMs, hence the extra millisecond.
    now += AutoLogin::kTickGateMs + 1;
  }

  int64_t now = 5'000'000;
  bool wasConnected = false;
};

TEST_F(AutoLoginTest, StepsTickOnlyWhenMoreThanThreeQuartersOfASecondHavePassed) {
  AutoLogin::isEnabled = true;
  AutoLogin::steps = AutoLogin::STEP_LOGGING_IN;
  AutoLogin::lastTimeUpdate = now - 750;
  AutoLogin::Update();
  EXPECT_EQ(AutoLogin::steps, AutoLogin::STEP_LOGGING_IN) << "750 ms is not past the gate";
  AutoLogin::lastTimeUpdate = now - 751;
  AutoLogin::Update();
  EXPECT_EQ(AutoLogin::steps, AutoLogin::STEP_GOING_BACK) << "the game screen is back";
  // A tick that passes the gate stamps its own time, so the next wait counts from here.
  EXPECT_EQ(AutoLogin::lastTimeUpdate, now);
  // Switched off nothing ticks, and the step stays for when it is on again.
  AutoLogin::SetState(false);
  // Five seconds is far past the gate, so only the switch can be what holds the step.
  now += 5000;
  AutoLogin::Update();
  EXPECT_EQ(AutoLogin::steps, AutoLogin::STEP_GOING_BACK);
  EXPECT_FALSE(AutoLogin::IsRunning());
  AutoLogin::SetState(true);
  EXPECT_TRUE(AutoLogin::IsRunning());
}

// The distance is a straight line, not a sum of the axes: (9, 12) is exactly 15 away and stays,
// although 9 + 12 is 21, while (15, 4) is the root of 241, about 15.52, and goes.
TEST_F(AutoLoginTest, TheWayBackTeleportsOnlyWhenTheCharacterStandsMoreThanFifteenPixelsAway) {
  struct Case {
    int dx, dy;
    bool teleports;
  };
  // 15.0 exactly stays; 15.52 and more go.
  const Case cases[] = {{0, 0, false}, {15, 0, false}, {9, 12, false}, {15, 4, true}, {0, -16, true}, {40, 0, true}};
  for (const auto& c : cases) {
    // Zone 4 is where the character already stands, so map and zone match and only the position is
    // left to decide.
    goingBackTo(4);
    me().cx = 300 + c.dx;
    me().cy = 200 + c.dy;
    // A pop-up is put up in each case so that its clearing can be seen: it goes when the way back
    // ends and stays while a teleport still has to be checked.
    Char::chatPopup = std::make_shared<ChatPopup>();
    AutoLogin::Update();
    const std::string name = std::to_string(c.dx) + ", " + std::to_string(c.dy);
    if (c.teleports) {
      EXPECT_GT(sentOf(Cmd::PLAYER_MOVE), 0) << name;
      EXPECT_EQ(me().cx, 300) << name;
      EXPECT_EQ(me().cy, 200) << name;
      EXPECT_EQ(AutoLogin::steps, AutoLogin::STEP_GOING_BACK) << name << ": checked again at the next tick";
      EXPECT_NE(Char::chatPopup, nullptr) << name;
    } else {
      EXPECT_EQ(sentOf(Cmd::PLAYER_MOVE), 0) << name;
      EXPECT_EQ(AutoLogin::steps, AutoLogin::STEP_WATCHING) << name;
      EXPECT_EQ(Char::chatPopup, nullptr) << name << ": the pop-ups are cleared";
    }
  }
}

TEST_F(AutoLoginTest, OnTheRightMapInAnotherZoneTheWayBackAsksForTheZone) {
  goingBackTo(6);
  AutoLogin::Update();
  ASSERT_EQ(sentOf(Cmd::CHANGE_ZONE), 1);
  for (const auto& m : session.sent) {
    if (m.command == Cmd::CHANGE_ZONE) {
      // The first payload byte is the zone to go to, 6, not the current zone 4.
      EXPECT_EQ(m.getData().at(0), 6);
    }
  }
  EXPECT_EQ(sentOf(Cmd::PLAYER_MOVE), 0) << "one action per tick";
}

TEST_F(AutoLoginTest, TheReturnPointIsTakenEverySixtyScaledTicksWhileWatching) {
  struct Case {
    float scale;
    int tick;
    int32_t step;
    bool enabled;
    bool records;
  };
  // The period is 60 ticks times the time scale. At scale 1, tick 120 is due and 90 is not; at
  // scale 2 the period is 120, so 60 is too early and 240 is due. The last two rows use a tick
  // that is due, so only the step or the switch stops them.
  const Case cases[] = {{1, 120, AutoLogin::STEP_WATCHING, true, true},
                        {1, 90, AutoLogin::STEP_WATCHING, true, false},
                        {2, 60, AutoLogin::STEP_WATCHING, true, false},
                        {2, 240, AutoLogin::STEP_WATCHING, true, true},
                        {1, 60, AutoLogin::STEP_GOING_BACK, true, false},
                        {1, 60, AutoLogin::STEP_WATCHING, false, false}};
  TileMap::mapID = 33;
  TileMap::zoneID = 2;
  me().cx = 140;
  me().cy = 17;  // in the air: the ground under it is recorded
  for (const auto& c : cases) {
    // Without this the `recorded` flag set by an earlier row would still be true in a row that
    // expects nothing.
    AutoLogin::Reset();
    AutoLogin::isEnabled = c.enabled;
    AutoLogin::steps = c.step;
    platform::Time::setTimeScale(c.scale);
    GameCanvas::gameTick = c.tick;
    AutoLogin::OnGameScrUpdate();
    EXPECT_EQ(AutoLogin::recorded, c.records) << "scale " << c.scale << " tick " << c.tick << " step " << c.step;
    if (!c.records) continue;
    EXPECT_EQ(AutoLogin::lastMapID, 33);
    EXPECT_EQ(AutoLogin::lastZoneID, 2);
    EXPECT_EQ(AutoLogin::lastX, 140);
    EXPECT_EQ(AutoLogin::lastY, Utils::GetYGround(140));
  }
}

TEST_F(AutoLoginTest, ATransportOrMiniGameScreenOnALiveSessionIsNoLoss) {
  // Both instances must exist before the table below copies them, or their rows would hold null
  // and repeat the "none" case.
  TransportScr::gI();
  CrackBallScr::gI();
  GameCanvas::loginScr = std::make_shared<LoginScr>();
  struct Case {
    const char* name;
    std::shared_ptr<mScreen> screen;
    bool connected, lost;
  };
  // A loss is either a session that is down, whatever the screen, or a live session on a screen
  // other than the three of play.
  const Case cases[] = {{"game", GameScr::instance, true, false},
                        {"transport", TransportScr::instance, true, false},
                        {"mini-game", CrackBallScr::instance, true, false},
                        {"login", GameCanvas::loginScr, true, true},
                        {"none", nullptr, true, true},
                        {"game, session down", GameScr::instance, false, true},
                        {"transport, session down", TransportScr::instance, false, true}};
  for (const auto& c : cases) {
    GameCanvas::currentScreen = c.screen;
    Session_ME::connected = c.connected;
    EXPECT_EQ(AutoLogin::IsConnectionLost(), c.lost) << c.name;
  }
  GameCanvas::loginScr.reset();
}

TEST_F(AutoLoginTest, TheMenuItemReadsAndSwitchesTheFeature) {
  Strings::LoadLanguage(0);
  ModMenuItemBoolean item(AutoLogin::MenuItemConfig());
  EXPECT_EQ(item.ID(), "AutoLogin_Toggle");
  EXPECT_EQ(item.Title(), "Đăng nhập lại khi mất kết nối");
  EXPECT_TRUE(item.RMSName().empty()) << "not stored";
  EXPECT_FALSE(item.Value());
  // A step is set by hand first, so a switch that also reset it would show.
  AutoLogin::steps = AutoLogin::STEP_LOGGING_IN;
  item.SwitchSelection();
  EXPECT_TRUE(AutoLogin::isEnabled);
  EXPECT_EQ(AutoLogin::steps, AutoLogin::STEP_LOGGING_IN) << "the switch leaves the step";
}

}  // namespace
