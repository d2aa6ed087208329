#pragma once
// Trips of the travel controller end to end: logged in to the scripted
// world of the stand-in map graph, the engine plays frames while the world
// answers and the controller's worker sleeps two frames a sleep.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/WorldLock.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "mod/foundation/Strings.h"
#include "mod/travel/ZiviController.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/mod/travel/TravelFixture.h"

namespace traveltest {

using namespace CLIENT_NS;
using Lines = std::vector<std::string>;

class TripRoadFixture : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    TravelFixture::resetTravel();
    Strings::LoadLanguage(0);
    enterWorld(worldToPlay(), dataToPlay());
    {
      // Lines an earlier test queued are not this one's.
      WorldLock lock;
      GameScr::info1->info->infoWaitToShow.removeAllElements();
    }
    // Each of the worker's sleeps lasts two frames, so a step it handed
    // over before sleeping has run when it wakes.
    harness.onSleep = [this](size_t) {
      const int seen = played;
      modtest::eventually([&] { return played >= seen + 2 || stopped; });
    };
  }
  void TearDown() override {
    ZiviController::gI().finishZivi();
    stopped = true;
    harness.joinAll();
    TravelFixture::resetTravel();
    InWorldFixture::TearDown();
  }

  virtual testsupport::World worldToPlay() { return testsupport::World::travelSample(); }
  virtual testsupport::GameData dataToPlay() { return testsupport::World::travelData(); }

  // Frames with the world answering until done() holds, at most limit
  // frames and `bound` of wall-clock time; every info line queued on the
  // way is kept, as the screen shows them one after another and lets them go.
  bool play(const std::function<bool()>& done, int limit = 3000,
            std::chrono::seconds bound = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (int i = 0; i < limit && std::chrono::steady_clock::now() < deadline; ++i) {
      frame();
      world->step();
      ++played;
      keepInfoLines();
      if (done()) return true;
    }
    return false;
  }
  void keepInfoLines() {
    WorldLock lock;
    for (const auto& i : GameScr::info1->info->infoWaitToShow) {
      if (i && std::find(queued_.begin(), queued_.end(), i) == queued_.end()) queued_.push_back(i);
    }
  }
  Lines infoLines() const {
    Lines out;
    for (const auto& i : queued_) out.push_back(i->s);
    return out;
  }

  std::atomic<int> played{0};
  std::atomic<bool> stopped{false};
  modtest::WorkerHarness harness;

 private:
  std::vector<std::shared_ptr<InfoItem>> queued_;
};

}  // namespace traveltest
