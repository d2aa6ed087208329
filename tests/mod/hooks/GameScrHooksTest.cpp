// The game screen's hooks: the per-tick gates and the teleport-costume swap.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/WorldLock.h"
#include "client/net/Cmd.h"
#include "client/world/GameScr.h"
#include "mod/accounts/AutoLogin.h"
#include "mod/automation/AutoGoback.h"
#include "mod/automation/AutoSellTrashItems.h"
#include "tests/mod/automation/AutoTravelRecorder.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "platform/Time.h"
#include "tests/mod/support/Items.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CLIENT_NS;

// Keeps the step names that the hooks pass to GameEvents::probe, so a test can tell which gated
// steps were reached. The switches the tests flip are statics that outlive a test, so TearDown
// puts them back before the next one runs.
class GameScrHooks : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    GameEvents::probe = [this](std::string_view step) {
      steps.emplace_back(step);
      return false;
    };
  }
  void TearDown() override {
    // The probe captured this fixture. Left in place, a later hook call would append to a vector
    // that no longer exists.
    GameEvents::probe = nullptr;
    platform::Time::reset();
    GameCanvas::gameTick = 0;
    AutoTrainNewAccount::isEnabled = AutoGoback::isGoingBack = false;
    AutoSellTrashItems::reset();
    AutoLogin::Reset();
    VexaPickMob::IsTanSat = false;
    GameScr::isAutoPlay = GameScr::canAutoPlay = false;
    OwnCharFixture::TearDown();
  }
  int count(std::string_view step) const { return static_cast<int>(std::count(steps.begin(), steps.end(), step)); }
  // The requests sent, as "get <bag index>" and "goto".
  std::vector<std::string> requests() const {
    std::vector<std::string> out;
    // Keeps the sending order and skips other commands. Byte 1 of a GET_ITEM message is the bag
    // index.
    for (const auto& m : session.sent) {
      if (m.command == Cmd::GET_ITEM) out.push_back("get " + std::to_string(m.getData().at(1)));
      if (m.command == Cmd::REQUEST_PLAYERS) out.push_back("goto");
    }
    return out;
  }

  std::vector<std::string> steps;
};

TEST_F(GameScrHooks, TheAccountSnapshotRunsOnTicksOfSixtyScaledTicks) {
  struct Case {
    float scale;
    int tick;
    bool snapshot;
  };
  // A snapshot is due when the tick is a multiple of 60 times the scale, 0 included. At scale 2
  // that is every 120 ticks, so 60 is skipped. At 0.5 it is every 30, so 90 counts and 45 does
  // not.
  const Case cases[] = {{1, 0, true},   {1, 60, true},  {1, 120, true},   {1, 90, false},    {2, 60, false},
                        {2, 120, true}, {2, 240, true}, {0.5f, 30, true}, {0.5f, 45, false}, {0.5f, 90, true}};
  for (const auto& c : cases) {
    platform::Time::setTimeScale(c.scale);
    GameCanvas::gameTick = c.tick;
    steps.clear();
    GameEvents::OnUpdateGameScr();
    EXPECT_EQ(count("account snapshot"), c.snapshot ? 1 : 0) << "scale " << c.scale << " tick " << c.tick;
  }
  // Opened by the account manager, the manager keeps the accounts itself.
  Utils::isOpenedByExternalAccountManager = true;
  // Scale 1 with tick 60 gave a snapshot in the table above, so its absence here comes from the
  // flag alone.
  platform::Time::setTimeScale(1);
  GameCanvas::gameTick = 60;
  steps.clear();
  GameEvents::OnUpdateGameScr();
  Utils::isOpenedByExternalAccountManager = false;
  EXPECT_EQ(count("account snapshot"), 0);
}

TEST_F(GameScrHooks, AutoFightRunsOnlyWhileNoOtherAutomationHoldsTheCharacter) {
  GameCanvas::gameTick = 7;  // no snapshot
  me().cspeed = 1;
  Utils::myCharSpeed = 6;
  VexaPickMob::IsTanSat = true;
  // The step stays set for the whole test. In the rounds where isEnabled is off it must not hold
  // the character, which the last updates rely on.
  AutoLogin::steps = AutoLogin::STEP_GOING_BACK;  // re-login holds while switched on
  // A run of the bag clean-up waits for a trip that is under way.
  modtest::AutoTravelRecorder travel;
  travel.acting = true;
  const auto cleanUp = [](bool on) {
    AutoSellTrashItems::isEnabled = on;
    AutoSellTrashItems::SetStep(on ? AutoSellTrashItems::kGoHome : AutoSellTrashItems::kCheck);
  };
  // Wraps a static flag in the same signature as cleanUp, so the loop can switch all four holders
  // alike. The inner lambda refers to the flag itself, not to a copy.
  const auto flag = [](bool& f) { return [&f](bool on) { f = on; }; };
  std::vector<std::pair<const char*, std::function<void(bool)>>> holders = {
      {"questing", flag(AutoTrainNewAccount::isEnabled)},
      {"going back", flag(AutoGoback::isGoingBack)},
      {"bag clean-up", cleanUp},
      {"re-login", flag(AutoLogin::isEnabled)}};
  for (auto& [name, hold] : holders) {
    hold(true);
    // Set again for each holder: an update that reached kill mode would clear both, and the check
    // below would catch it.
    GameScr::isAutoPlay = GameScr::canAutoPlay = true;
    steps.clear();
    GameEvents::OnUpdateGameScr();
    EXPECT_EQ(count("VexaPickMob.Update"), 0) << name;
    EXPECT_TRUE(GameScr::isAutoPlay && GameScr::canAutoPlay) << name << ": the client's own play is left alone";
    // Let go before the next round, so that each holder is seen to block on its own.
    hold(false);
  }
  EXPECT_TRUE(travel.starts.empty());
  // The updates so far all ran with a holder in place, so the speed is set outside the gate that
  // stops the fight.
  EXPECT_EQ(me().cspeed, 6) << "the walking speed is set on every update";
  steps.clear();
  GameEvents::OnUpdateGameScr();
  // The whole list is compared, which is why the tick is 7: on a multiple of 60 the snapshot step
  // would be in it too.
  EXPECT_EQ(steps, (std::vector<std::string>{"OnUpdateGameScr", "VexaPickMob.Update"}));
  EXPECT_FALSE(GameScr::isAutoPlay || GameScr::canAutoPlay) << "kill mode takes over from the client's auto play";
  // Without kill mode the client's auto play stays as it is.
  VexaPickMob::IsTanSat = false;
  GameScr::isAutoPlay = true;
  GameEvents::OnUpdateGameScr();
  EXPECT_TRUE(GameScr::isAutoPlay);
}

TEST_F(GameScrHooks, TheCostumeThreadWearsTheCostumeGoesAndPutsTheOutfitBack) {
  constexpr int kOutfit = 100, kCostume = 593;
  struct Case {
    const char* name;
    int worn;     // template in the costume slot, 0 for none
    int inBag;    // template at bag index 3, 0 for none
    int wearsAt;  // the sleep after which the server swaps slot 5 with bag 3 (0: never)
    int backAt;   // the sleep after which it swaps them back (0: never)
    std::vector<std::string> requests;
    std::vector<int> sleeps;
  };
  const std::vector<std::string> twentyGets(20, "get 3");
  std::vector<std::string> neverWorn = twentyGets;
  neverWorn.push_back("goto");
  // In the bag: ask and sleep 250, ask and sleep 250, after which the costume is on; then the goto
  // and a 500 wait, one request to swap back and a last 250. Never worn: 20 requests with 20
  // sleeps, then the goto anyway, with no 500 wait and nothing to put back.
  const Case cases[] = {
      {"worn already", kCostume, kOutfit, 0, 0, {"goto"}, {}},
      {"in the bag", kOutfit, kCostume, 2, 4, {"get 3", "get 3", "goto", "get 3"}, {250, 250, 500, 250}},
      {"absent", kOutfit, 0, 0, 0, {"goto"}, {500}},
      {"never worn", 0, kCostume, 0, 0, neverWorn, std::vector<int>(20, 250)},
  };
  for (const auto& c : cases) {
    reset();
    session.sent.clear();
    me().arrItemBody.assign(7, nullptr);
    me().arrItemBag.assign(6, nullptr);
    if (c.worn) me().arrItemBody[5] = modtest::item(c.worn, 5);
    if (c.inBag) me().arrItemBag[3] = modtest::item(c.inBag, 5);
    testsupport::LogCapture log;
    {
      modtest::WorkerHarness workers;
      // Plays the server's part: sleeps count from 1, so a 0 in the table never matches. The swap
      // changes the character from inside a worker's sleep, hence the world lock.
      workers.onSleep = [&](size_t n) {
        if (static_cast<int>(n) != c.wearsAt && static_cast<int>(n) != c.backAt) return;
        WorldLock lock;
        std::swap(me().arrItemBody[5], me().arrItemBag[3]);
      };
      // True tells the caller that the request is taken care of, so it must not send its own.
      EXPECT_TRUE(GameEvents::OnGotoPlayer(77, true)) << c.name;
      // The worker is still sending and sleeping until it is joined; the recorded lists are
      // complete only after this.
      workers.joinAll();
      EXPECT_EQ(workers.sleeps(), c.sleeps) << c.name;
    }
    EXPECT_EQ(requests(), c.requests) << c.name;
    // Only "never worn" meets all three conditions. "Worn already" also has wearsAt 0 and
    // something in the bag, so the last condition is what rules it out.
    EXPECT_EQ(log.contains("was not worn after 20 requests"), c.wearsAt == 0 && c.inBag && c.worn != kCostume)
        << c.name << "\n"
        << log.all();
  }
  // Without the switch the caller sends the request itself.
  session.sent.clear();
  EXPECT_FALSE(GameEvents::OnGotoPlayer(77, false));
  EXPECT_TRUE(session.sent.empty());
}

}  // namespace

namespace {

TEST(MapLoadedHook, ForgetsTheOldMapsZoneTable) {
  using namespace CLIENT_NS;
  GameScr::gI().pts = {1, 2};
  GameScr::gI().zones = {0, 1};
  GameEvents::OnInfoMapLoaded();
  EXPECT_TRUE(GameScr::gI().pts.empty());
  EXPECT_TRUE(GameScr::gI().zones.empty());
  // There is no fixture here to clean up, so the screen filled above is dropped by hand.
  GameScr::instance.reset();
}

}  // namespace
