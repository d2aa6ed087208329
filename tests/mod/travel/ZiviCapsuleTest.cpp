// The capsule's links: the travel worker hands the capsule's use to the main
// thread and waits for its destination list while the engine steps the
// instance in the scripted world.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/WorldLock.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Waypoint.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Utils.h"
#include "mod/foundation/WorkerThreads.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/mod/travel/TravelFixture.h"
#include "tests/support/FaultCapture.h"

namespace {

using namespace CLIENT_NS;
using traveltest::link;
using T = TypeMapNext;

class ZiviCapsuleTest : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    traveltest::TravelFixture::resetTravel();
    auto w = testsupport::World::travelSample();
    w.me.bag = {{ZiviUtils::ID_ITEM_CAPSULE_NORMAL, 1, "", "", {}}, {}, {ZiviUtils::ID_ITEM_CAPSULE_VIP, 3, "", "", {}}};
    enterWorld(w, testsupport::World::travelData());
    // Each of the worker's sleeps lasts two frames, so an action it queued
    // before sleeping has run when it wakes.
    harness.onSleep = [this](size_t) {
      const int seen = played;
      modtest::eventually([&] { return played >= seen + 2; });
    };
  }
  // The world's state is the client's: only travel's own is put back.
  void TearDown() override {
    traveltest::TravelFixture::resetTravel();
    InWorldFixture::TearDown();
  }

  // One frame, the world's answers, counted for the worker's sleeps.
  void play() {
    frame();
    world->step();
    ++played;
  }

  struct Outcome {
    bool result = false;
    std::vector<MapNext> links;  // of the current map
    int polls = 0;               // sleeps of 50 ms
  };
  // Runs LoadLinkMapCapsule on a worker of its own while frames play and
  // the world answers the capsule's use.
  Outcome capsule(const std::function<bool()>& shouldContinue = {}) {
    const size_t sleepsBefore = harness.sleeps().size();
    auto graph = std::make_shared<ZiviData>();
    std::atomic<bool> done{false};
    bool result = false;
    std::thread worker([&] {
      result = graph->LoadLinkMapCapsule(shouldContinue);
      done = true;
    });
    for (int i = 0; i < 400 && !done; ++i) play();
    worker.join();
    Outcome out;
    out.result = result;
    out.links = graph->links[static_cast<size_t>(TileMap::mapID)];
    out.polls = static_cast<int>(harness.sleeps().size() - sleepsBefore);
    for (size_t i = sleepsBefore; i < harness.sleeps().size(); ++i) EXPECT_EQ(harness.sleeps()[i], 50);
    return out;
  }
  // The bytes of the item uses the client sent after the first `seen`.
  std::vector<testsupport::Bytes> itemUses(size_t seen = 0) {
    std::vector<testsupport::Bytes> out;
    const auto all = sent(Cmd::USE_ITEM);
    for (size_t i = seen; i < all.size(); ++i) out.push_back(all[i].payload);
    return out;
  }

  std::atomic<int> played{0};
  modtest::WorkerHarness harness;
};

TEST_F(ZiviCapsuleTest, TheSpecialCapsuleIsUsedByItsTemplateAndItsListBecomesLinks) {
  ASSERT_EQ(TileMap::mapID, 0);
  const std::vector<std::string> names = {"Về nhà", "Trạm tàu vũ trụ", "Nowhere", "Làng Sương",
                                          "Về chỗ cũĐồi hoa cúc"};
  for (const auto& n : names) world->world().capsuleDestinations.push_back({n, "Trái Đất"});
  // A list left from an earlier use is not this use's answer.
  GameCanvas::panel->mapNames = {"Làng Cát"};
  const auto outcome = capsule();
  EXPECT_TRUE(outcome.result);
  EXPECT_EQ(itemUses(), (std::vector<testsupport::Bytes>{{0, 1, 0xFF, 0x00, 194}}))
      << "type 0, the bag, index -1 and the template: once";
  EXPECT_EQ(GameCanvas::panel->mapNames, names) << "the list the server sent";
  EXPECT_EQ(outcome.links, (std::vector<MapNext>{link(0, 21, T::Capsule, {0}), link(0, 24, T::Capsule, {1}),
                                                  link(0, 7, T::Capsule, {3}), link(0, 39, T::Capsule, {4})}));
  EXPECT_GE(outcome.polls, 1);
  EXPECT_LT(outcome.polls, ZiviData::kCapsulePolls);
}

TEST_F(ZiviCapsuleTest, TheSwitchesAndTheBagChooseTheCapsule) {
  struct Case {
    const char* what;
    bool normal, vip;
    bool carriesVip;
    std::optional<int> used;  // template id, or no use at all
  };
  const std::vector<Case> cases = {
      {"both allowed: the special one", true, true, true, 194},
      {"the special one not allowed", true, false, true, 193},
      {"the special one not carried", true, true, false, 193},
      {"neither allowed", false, false, true, std::nullopt},
  };
  world->world().capsuleDestinations = {{"Làng Cát", "Namếc"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t seen = itemUses().size();
    VexaZivi::isUseCapsuleNormal = c.normal;
    VexaZivi::isUseCapsuleVip = c.vip;
    auto& bag = Char::myCharz()->arrItemBag;
    const auto special = bag[2];
    if (!c.carriesVip) bag[2].reset();
    // Answered at once, so each case ends after a poll or two.
    const auto outcome = capsule();
    bag[2] = special;
    EXPECT_EQ(outcome.result, c.used.has_value());
    if (c.used) {
      ASSERT_EQ(itemUses(seen).size(), 1u);
      EXPECT_EQ(itemUses(seen)[0].back(), *c.used);
      EXPECT_EQ(outcome.links, (std::vector<MapNext>{link(0, 14, T::Capsule, {0})}));
    } else {
      EXPECT_TRUE(itemUses(seen).empty());
      EXPECT_EQ(outcome.polls, 0);
    }
    GameCanvas::panel->mapNames.clear();
  }
}

TEST_F(ZiviCapsuleTest, NoListWithin24PollsGivesNoLinksButCountsAsAsked) {
  const auto outcome = capsule();
  EXPECT_TRUE(outcome.result);
  EXPECT_TRUE(outcome.links.empty());
  EXPECT_EQ(outcome.polls, ZiviData::kCapsulePolls);
  EXPECT_EQ(itemUses().size(), 1u);
}

TEST_F(ZiviCapsuleTest, AStopAsksNoMoreAndADeadOrBusyCharacterAsksNothing) {
  int checks = 0;
  const auto stopped = capsule([&] { return ++checks <= 2; });
  EXPECT_TRUE(stopped.result) << "the use was sent during the first sleeps";
  EXPECT_EQ(stopped.polls, 2);
  EXPECT_TRUE(stopped.links.empty());

  struct Case {
    const char* what;
    std::function<void(bool on)> set;
  };
  const std::vector<Case> cases = {
      {"teleporting", [](bool on) { Char::myCharz()->isTeleport = on; }},
      {"changing map", [](bool on) { Char::ischangingMap = on; }},
      {"loading a map", [](bool on) { Char::isLoadingMap = on; }},
      {"dead", [](bool on) { Char::myCharz()->isDie = on; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // It answers before it would sleep: no frames play meanwhile.
    const size_t queued = harness.sleeps().size();
    c.set(true);
    ZiviData graph;
    bool result = true;
    std::thread worker([&] { result = graph.LoadLinkMapCapsule(); });
    worker.join();
    c.set(false);
    EXPECT_FALSE(result);
    EXPECT_EQ(harness.sleeps().size(), queued);
    const size_t seen = itemUses().size();
    frame();
    frame();
    world->step();
    EXPECT_EQ(itemUses().size(), seen) << "nothing was queued";
  }
}

TEST_F(ZiviCapsuleTest, TheCurrentMapsExitsAreFoundByTheirTargetsNames) {
  ASSERT_EQ(TileMap::mapID, 0);
  for (const int to : {39, 21, 24}) {
    SCOPED_TRACE(to);
    const auto exit = ZiviUtils::findWaypoint(to);
    ASSERT_TRUE(exit);
    EXPECT_EQ(Utils::getTextPopup(exit->popup), ZiviUtils::GetMapName(to));
  }
  EXPECT_FALSE(ZiviUtils::findWaypoint(7)) << "no exit of map 0 leads there";
  EXPECT_FALSE(ZiviUtils::findWaypoint(-1));
}

TEST_F(ZiviCapsuleTest, AGraphLoadedThroughTheQueueIsSearchedOnTheWorkerWithItsCapsuleLinks) {
  // The travel worker's order: a new graph, its load handed to the main
  // thread, the wait for isLoaded, the capsule, then the search unlocked.
  std::atomic<bool> done{false};
  std::optional<std::vector<MapNext>> route;
  bool loadedOnMain = false;
  std::thread worker([&] {
    auto graph = std::make_shared<ZiviData>();
    ZiviAlgorithm::ziviData = graph;
    MainThreadDispatcher::Dispatch([graph, &loadedOnMain] {
      loadedOnMain = mSystem::isMainThread();
      graph->Load();
    });
    for (int i = 0; i < 100 && !graph->isLoaded; ++i) WorkerThreads::sleep(50);
    if (graph->isLoaded && graph->LoadLinkMapCapsule()) {
      int here = 0;
      {
        const WorldLock hold;
        here = TileMap::mapID;
      }
      route = ZiviAlgorithm::findWay(here, 5);
    }
    done = true;
  });
  world->world().capsuleDestinations = {{"Làng Aru", "Trái Đất"}, {"Thành cổ", "Trái Đất"}};
  for (int i = 0; i < 400 && !done; ++i) play();
  worker.join();
  EXPECT_TRUE(loadedOnMain);
  EXPECT_EQ(route, (std::vector<MapNext>{link(0, 19, T::Capsule, {1}), link(19, 5, T::NpcPanel, {13, 1, 0})}))
      << "the capsule to the city, then the guard's destination list";
}

TEST_F(ZiviCapsuleTest, OnTheMainThreadItRefusesAsAFault) {
  testsupport::FaultCapture faults;
  ZiviData graph;
  EXPECT_FALSE(graph.LoadLinkMapCapsule());
  ASSERT_EQ(faults.faults().size(), 1u);
  frame();
  frame();
  world->step();
  EXPECT_TRUE(itemUses().empty());
}

}  // namespace
