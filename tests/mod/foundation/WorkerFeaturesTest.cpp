// The mod's background features as they stand: their bases, their pace and
// the travel trip's life cycle.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "client/core/mSystem.h"
#include "client/world/Char.h"
#include "mod/accounts/ShareInfo.h"
#include "mod/accounts/SocketClient.h"
#include "mod/automation/AutoChat.h"
#include "mod/automation/AutoSendAttack.h"
#include "mod/travel/ZiviController.h"
#include "tests/mod/support/WorkerHarness.h"

namespace {

using namespace CLIENT_NS;
using modtest::WorkerHarness;

TEST(WorkerFeatures, SwitchedFeaturesLoopAndTheAccountLinkRunsOnce) {
  static_assert(std::is_base_of_v<ThreadActionUpdate<ZiviController>, ZiviController>);
  static_assert(std::is_base_of_v<ThreadActionUpdate<AutoSendAttack>, AutoSendAttack>);
  static_assert(std::is_base_of_v<ThreadActionUpdate<AutoChat>, AutoChat>);
  static_assert(std::is_base_of_v<ThreadActionUpdate<ShareInfo>, ShareInfo>);
  static_assert(std::is_base_of_v<ThreadAction<SocketClient>, SocketClient>);
  // Having the plain base, as checked above, does not by itself rule out the looping one, so its
  // absence is checked too.
  static_assert(!std::is_base_of_v<ThreadActionUpdate<SocketClient>, SocketClient>);
  EXPECT_EQ(ZiviController::kIntervalMs, 100);
  EXPECT_EQ(AutoSendAttack::kIntervalMs, 100);
  EXPECT_EQ(ShareInfo::kIntervalMs, 1000);
  EXPECT_EQ(Setup::kStartDelayMs, 5000);
  EXPECT_EQ(ZiviController::gI().name(), "Game1::ZiviController");
}

TEST(WorkerFeatures, TheAttackSwitchAndTheChatDelayPaceTheirWorkers) {
  mSystem::markMainThread();
  {
    // The inner block ends this harness before the next one is made, so the sleeps listed further
    // down belong to the chat worker alone.
    WorkerHarness h;
    AutoSendAttack::toggleAutoAttack();
    EXPECT_TRUE(AutoSendAttack::gI().IsActing());
    AutoSendAttack::toggleAutoAttack();
    EXPECT_FALSE(AutoSendAttack::gI().IsActing());
  }
  WorkerHarness h;
  Setup::delayAutoChat = 70;
  // A delay of 70 ms is slept as 50 and then 20. Switching off in the second sleep ends the worker
  // after one full delay; otherwise it would go on and joinAll() would have nothing to wait for.
  h.onSleep = [](size_t n) {
    if (n == 2) AutoChat::gI().toggle(false);
  };
  AutoChat::gI().toggle();
  h.joinAll();
  EXPECT_EQ(h.sleeps(), (std::vector<int>{50, 20}));
  Setup::delayAutoChat = Setup::kStartDelayMs;
}

TEST(WorkerFeatures, ATripWithNoRouteEndsItselfAndOnlyItself) {
  mSystem::markMainThread();
  WorkerHarness h;
  h.hold = true;  // the trips' workers wait until released
  auto& zivi = ZiviController::gI();
  // A negative map id starts no trip at all, and neither does a valid one while the map is
  // changing.
  zivi.start(-1);
  EXPECT_FALSE(zivi.IsActing());
  Char::ischangingMap = true;
  zivi.start(5);
  Char::ischangingMap = false;
  EXPECT_FALSE(zivi.IsActing()) << "not while a map changes";

  zivi.start(5);
  // The generation identifies the first trip. Starting for 5 again keeps it, while starting for 7
  // replaces the trip, so finishing with the old number must return false and leave the new trip
  // running.
  const int first = zivi.CurrentGeneration();
  zivi.start(5);
  EXPECT_EQ(zivi.CurrentGeneration(), first) << "the same trip runs already";
  zivi.start(7);
  EXPECT_EQ(zivi.destination(), 7);
  EXPECT_TRUE(zivi.IsActing());
  EXPECT_FALSE(zivi.finishZiviForGeneration(first)) << "an older trip cannot end the new one";
  EXPECT_TRUE(zivi.IsActing());

  h.release();  // the retired workers end at once; the current one finds no route
  h.joinAll();
  EXPECT_FALSE(zivi.IsActing());
  // A trip that finds no route clears its destination as well as its switch, so no target is left
  // behind.
  EXPECT_EQ(zivi.destination(), ZiviController::kNoMap);
  EXPECT_EQ(WorkerThreads::running(), 0);
}

}  // namespace
