// The two walks of walking travel on a fake clock: each pause of a walk moves
// the clock by its length and lets the engine step the own character (or
// leaves it stuck), so the timings of retargeting, offsets, new searches and
// the time limit are seen check by check.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/WorldLock.h"
#include "client/core/mSystem.h"
#include "client/ui/Command.h"
#include "client/ui/IActionListener.h"
#include "client/ui/PopUp.h"
#include "client/world/MovePoint.h"
#include "client/world/Waypoint.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Strings.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviController.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;

constexpr int S = TileMap::size;

struct Taps final : IActionListener {
  int count = 0;
  void perform(int, const std::any&) override { ++count; }
};

// What the own character was told to walk to, and when.
struct Aim {
  int64_t at;  // ms since the walk began
  int x, y;
};

class WalkTest : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    mSystem::markMainThread();
    mapNames(40);
    // A floor along the bottom row: the walks go along the row above it.
    grid({
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "====================",
    });
    TileMap::mapID = 3;
    me().cx = 2 * S + 12;
    me().cy = 5 * S;
    VexaZivi::isZiviAStar = true;
    VexaZivi::aStarTimeout = VexaZivi::kDefaultAStarTimeoutSeconds;
    // The trip runs; its own worker is held and never ticks.
    harness.hold = true;
    ZiviController::gI().start(9);
    harness.hold = false;
    start_ = mSystem::currentTimeMillis();
    harness.onSleep = [this](size_t) { step(harness.sleeps().back()); };
  }
  void TearDown() override {
    ZiviController::gI().finishZivi();
    harness.joinAll();
    harness.release();
    harness.joinAll();
    MainThreadDispatcher::update();
    VexaZivi::isZiviAStar = false;
    VexaZivi::aStarTimeout = VexaZivi::kDefaultAStarTimeoutSeconds;
    OwnCharFixture::TearDown();
  }

  // One pause of the walk: the clock moves, then the engine's part.
  void step(int ms) {
    clock.advance(ms);
    WorldLock lock;
    const auto& p = me().currentMovePoint;
    if (p && (aims.empty() || aims.back().x != p->xEnd || aims.back().y != p->yEnd)) {
      aims.push_back({mSystem::currentTimeMillis() - start_ - ms, p->xEnd, p->yEnd});
    }
    if (walking && p) {
      me().cx = p->xEnd;
      me().cy = p->yEnd;
    }
    if (onStep) onStep(mSystem::currentTimeMillis() - start_);
  }

  std::shared_ptr<Waypoint> exitAtColumn(int column) {
    auto w = std::make_shared<Waypoint>(static_cast<short>(column * S - 12), static_cast<short>(4 * S),
                                        static_cast<short>(column * S + 12), static_cast<short>(5 * S), false, false,
                                        "");
    w->popup->says = {"map 4"};
    w->popup->command = std::make_shared<Command>("", &taps, 1, std::any{});
    return w;
  }
  int64_t elapsed() const { return mSystem::currentTimeMillis() - start_; }

  testsupport::FakeClock clock;
  modtest::WorkerHarness harness;
  Taps taps;
  std::vector<Aim> aims;
  bool walking = false;  // the engine moves the character onto its target
  std::function<void(int64_t)> onStep;

 private:
  int64_t start_ = 0;
};

TEST_F(WalkTest, AStuckPositionWalkOffsetsItsTargetEveryTwoSecondsAndEndsAtTheTimeLimit) {
  VexaZivi::aStarTimeout = 10;
  VexaZivi::MoveMyChar(17 * S, 4 * S);
  harness.joinAll();
  EXPECT_FALSE(VexaZivi::isMovingMyChar);
  ASSERT_GE(aims.size(), 3u);
  EXPECT_EQ(aims[0].at, 0);
  EXPECT_EQ(aims[0].x, 17 * S);
  EXPECT_EQ(aims[0].y, 4 * S);
  for (size_t i = 1; i < aims.size(); ++i) {
    EXPECT_EQ(aims[i].at % 2000, 0) << "offsets come every 2 s: " << aims[i].at;
    EXPECT_GE(aims[i].x, 17 * S - S / 2);
    EXPECT_LT(aims[i].x, 17 * S + S / 2);
    EXPECT_GE(aims[i].y, 4 * S - S / 2);
    EXPECT_LT(aims[i].y, 4 * S + S / 2);
  }
  // Past the limit the walk ends at once: no closing pause, the trip goes on.
  EXPECT_GT(elapsed(), 10'000);
  EXPECT_LE(elapsed(), 10'100);
  EXPECT_EQ(harness.sleeps().back(), 100);
  EXPECT_TRUE(ZiviController::gI().IsActing());
}

TEST_F(WalkTest, AStuckExitWalkOffsetsAfterOneAndAHalfSecondsSearchesAgainAfterFiveAndTeleportsAtTheLimit) {
  VexaZivi::aStarTimeout = 12;
  VexaZivi::ChangeMap(exitAtColumn(15));
  harness.joinAll();
  EXPECT_FALSE(VexaZivi::isChangingMap);
  ASSERT_FALSE(aims.empty());
  const int cellX = 15 * S, cellY = 4 * S;
  for (const auto& a : aims) {
    const int64_t onCell = a.at % 5000;  // each new search starts the cell again
    if (onCell < 1500) {
      EXPECT_EQ(a.x, cellX) << a.at;
      EXPECT_EQ(a.y, cellY) << a.at;
    } else {
      EXPECT_EQ(onCell % 500, 0) << a.at;
      EXPECT_TRUE(a.x != cellX && a.y != cellY) << "both offsets are never 0, at " << a.at;
      EXPECT_EQ((a.x - cellX) % (S / 2), 0);
      EXPECT_LE(std::abs(a.x - cellX), S);
      EXPECT_LE(std::abs(a.y - cellY), S);
    }
  }
  bool searchedAgain = false;
  for (const auto& a : aims) searchedAgain |= a.at == 5000 && a.x == cellX && a.y == cellY;
  EXPECT_TRUE(searchedAgain) << "after 5 s the new path's first cell is the target again";
  // At the limit: onto the exit and the map change asked for, on the main
  // thread.
  EXPECT_TRUE(commands().empty());
  MainThreadDispatcher::update();
  EXPECT_EQ(me().cx, ExtensionMethods::GetXInsideMap(exitAtColumn(15)));
  EXPECT_EQ(commands().back(), Cmd::CHANGE_MAP);
  EXPECT_GT(elapsed(), 12'000);
  EXPECT_EQ(taps.count, 0);
  EXPECT_TRUE(ZiviController::gI().IsActing());
}

TEST_F(WalkTest, AnExitWalkThatArrivesTapsTheExitAndPauses) {
  walking = true;
  VexaZivi::ChangeMap(exitAtColumn(15));
  harness.joinAll();
  EXPECT_EQ(taps.count, 1);
  EXPECT_EQ(harness.sleeps().back(), 500);
  EXPECT_FALSE(VexaZivi::isChangingMap);
  EXPECT_TRUE(commands().empty() || commands().back() != Cmd::CHANGE_MAP) << "no fallback teleport";
}

TEST_F(WalkTest, AWalkThatStartsOnItsDestinationGoesStraightToItsArrival) {
  me().cx = 15 * S;
  VexaZivi::ChangeMap(exitAtColumn(15));
  harness.joinAll();
  EXPECT_EQ(taps.count, 1);
  EXPECT_TRUE(ZiviController::gI().IsActing()) << "not the no-way ending";
  MainThreadDispatcher::update();
  EXPECT_TRUE(infoLines().empty());
}

TEST_F(WalkTest, StoppingTheTripStopsAWalkWithinOneCheckAndTheExitIsStillTappedWhenClose) {
  struct Case {
    bool exitWalk;
    bool closeWhenStopped;  // within two tiles of the exit
    int taps;
  };
  const Case cases[] = {{false, false, 0}, {true, false, 0}, {true, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exitWalk ? "exit walk" : "position walk");
    harness.joinAll();
    taps.count = 0;
    me().cx = 2 * S;
    harness.hold = true;
    ZiviController::gI().start(9);
    harness.hold = false;
    int64_t stoppedAt = -1;
    onStep = [&](int64_t t) {
      if (t >= 1000 && stoppedAt < 0) {
        stoppedAt = t;
        if (c.closeWhenStopped) me().cx = 15 * S - S;
        ZiviController::gI().finishZivi();
      }
    };
    const int64_t before = elapsed();
    if (c.exitWalk) {
      VexaZivi::ChangeMap(exitAtColumn(15));
    } else {
      VexaZivi::MoveMyChar(17 * S, 4 * S);
    }
    harness.joinAll();
    onStep = nullptr;
    ASSERT_GE(stoppedAt, 0);
    // The check right after the stop ends the walk, then its closing pause.
    EXPECT_EQ(elapsed() - before, stoppedAt - before + 500);
    EXPECT_EQ(taps.count, c.taps);
  }
}

TEST_F(WalkTest, ASecondWalkOfOneKindIsDroppedWhileTheFirstRuns) {
  harness.hold = true;
  const size_t before = harness.held.size();  // the trip's own worker
  VexaZivi::MoveMyChar(17 * S, 4 * S);
  VexaZivi::MoveMyChar(10 * S, 4 * S);
  VexaZivi::ChangeMap(exitAtColumn(15));
  VexaZivi::ChangeMap(exitAtColumn(12));
  EXPECT_EQ(harness.held.size(), before + 2) << "one walk of each kind";
  EXPECT_TRUE(VexaZivi::isMovingMyChar);
  EXPECT_TRUE(VexaZivi::isChangingMap);
  ZiviController::gI().finishZivi();
  harness.hold = false;
  harness.release();
  harness.joinAll();
  EXPECT_FALSE(VexaZivi::isMovingMyChar);
  EXPECT_FALSE(VexaZivi::isChangingMap);
}

TEST_F(WalkTest, NoPathEndsTheTripWithTheNoWayLine) {
  VexaZivi::MoveMyChar(17 * S, 5 * S);  // into the floor
  harness.joinAll();
  EXPECT_FALSE(ZiviController::gI().IsActing());
  EXPECT_FALSE(VexaZivi::isMovingMyChar);
  MainThreadDispatcher::update();
  EXPECT_EQ(infoLines(), std::vector<std::string>{CLIENT_NS::Strings::ziviCantFindWay});
}

}  // namespace
