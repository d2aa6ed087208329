// A worker's waits inside its work: for a result from the main thread, and
// what they refuse.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/core/WorldLock.h"
#include "client/core/mSystem.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "platform/Time.h"
#include "tests/mod/support/InstanceEngine.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/support/FaultCapture.h"

namespace {

using namespace CLIENT_NS;
using modtest::eventually;
using modtest::Scripted;
using modtest::WorkerHarness;

TEST(WorkerWaits, WaitForSleepsInSlicesUntilReadyTimeOrAStop) {
  struct Case {
    const char* what;
    int timeoutMs;
    int readyAfterSleeps;      // -1: never
    int stopAtSleep;           // 0: never
    bool restartInstead;       // the stop is a new generation, not the switch
    bool result;
    std::vector<int> sleeps;
  };
  const std::vector<Case> cases = {
      {"ready at once: no sleep", 5000, 0, 0, false, true, {}},
      {"ready after two polls", 5000, 2, 0, false, true, {50, 50}},
      {"time runs out: 120 ms as 50, 50, 20", 120, -1, 0, false, false, {50, 50, 20}},
      {"no time at all and not ready", 0, -1, 0, false, false, {}},
      {"switched off while waiting", 5000, -1, 2, false, false, {50, 50}},
      {"a newer start while waiting", 5000, -1, 1, true, false, {50}},
  };
  CLIENT_NS::mSystem::markMainThread();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new harness for each case starts the list of sleeps empty. The hook receives the number of
    // the sleep, counted from 1, which is why 0 can stand for no stop.
    WorkerHarness h;
    auto f = std::make_shared<Scripted>();
    std::atomic<int> slept{0};
    std::optional<bool> result;
    h.onSleep = [&](size_t n) {
      slept = static_cast<int>(n);
      if (static_cast<int>(n) == c.stopAtSleep) {
        if (c.restartInstead) {
          // This retires the generation the worker runs under while the switch stays on, so the
          // wait has to check its generation as well as the switch. Either stop is noticed right
          // after the sleep it falls in, with no further slice.
          f->cancelAction();
        } else {
          f->toggle(false);
        }
      }
    };
    f->body = [&](Scripted& self, int g) {
      // With readyAfterSleeps at 0 the condition holds before any sleep, so the wait returns true
      // at once. At 2 it first holds after two slices of 50 ms.
      result = self.waitFor(g, c.timeoutMs, [&] { return c.readyAfterSleeps >= 0 && slept >= c.readyAfterSleeps; });
      // Ends the worker's loop after one pass, so that the body does not run again and joinAll()
      // can return.
      self.stopForGeneration(g);
    };
    f->toggle(true);
    h.joinAll();
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(h.sleeps(), c.sleeps);
    // Leaves the switch off whichever way the case ended, also after a restart, where the worker
    // stopped under an outdated generation.
    f->toggle(false);
  }
}

TEST(WorkerWaits, AWaitOnTheMainThreadOrInsideTheWorldLockIsRefusedAsAFault) {
  CLIENT_NS::mSystem::markMainThread();
  WorkerHarness h;
  auto f = std::make_shared<Scripted>();
  testsupport::FaultCapture faults;
  EXPECT_FALSE(f->sleepFor(f->CurrentGeneration(), 100)) << "the main thread";
  std::optional<bool> insideLock;
  f->body = [&](Scripted& self, int g) {
    {
      WorldLock hold;
      // The condition is already true, yet the result is false: the refusal comes before the
      // condition is looked at. A worker that waited here would keep the lock from the frames that
      // are to bring its result.
      insideLock = self.waitFor(g, 100, [] { return true; });
    }
    self.stopForGeneration(g);
  };
  f->toggle(true);
  h.joinAll();
  EXPECT_EQ(insideLock, false);
  EXPECT_TRUE(h.sleeps().empty()) << "refused before any sleep";
  const auto reported = faults.faults();
  // One fault comes from each refused wait, in the order of the calls: the main thread's sleepFor
  // first, then the worker's waitFor under the lock.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_NE(reported[0].find("on the main thread"), std::string::npos) << reported[0];
  EXPECT_NE(reported[1].find("holding the world lock"), std::string::npos) << reported[1];
}

// The instance running in an engine: the worker takes the world lock for its
// steps between the engine's calls, hands an action to the main thread and
// waits without the lock; the next frame runs the action.
class WorkerInEngine : public modtest::InstanceEngine {
 protected:
  WorkerHarness harness;
};

TEST_F(WorkerInEngine, AWorkerScriptedForADispatchedResultGetsItNextFrame) {
  auto f = std::make_shared<Scripted>();
  std::atomic<bool> dispatched{false}, answered{false}, done{false};
  std::atomic<int> ranInFrame{-1};
  std::atomic<int> lockedSteps{0};
  std::optional<bool> got;
  f->body = [&](Scripted& self, int g) {
    {
      WorldLock step;
      ++lockedSteps;
      // The action captures the test's locals by reference and runs later on the main thread, so
      // the test must not return before it has run.
      MainThreadDispatcher::Dispatch([&] {
        ranInFrame = platform::Time::frameCount();
        answered = true;
      });
    }
    dispatched = true;
    // The wait stands outside the locked blocks. Inside one it would be refused, and the frame
    // that sets `answered` needs the lock to be free.
    got = self.waitFor(g, 5000, [&] { return answered.load(); });
    {
      WorldLock step;  // the frames go on meanwhile; the lock comes free between calls
      ++lockedSteps;
    }
    self.stopForGeneration(g);
    done = true;
  };
  // A worker's sleep lasts until the next frame.
  harness.onSleep = [this](size_t) {
    // The frame count is noted first and the sleep lasts until it has grown, so polling keeps pace
    // with the frames driven below instead of using up the 5000 ms between two of them.
    const int seen = frames;
    eventually([&] { return frames > seen; });
  };
  f->toggle(true);
  // The loops are bounded, so a worker that gets stuck fails the assertion after 500 frames
  // instead of hanging the test.
  for (int i = 0; i < 500 && !dispatched; ++i) frame();
  ASSERT_TRUE(dispatched);
  const int before = platform::Time::frameCount();
  frame();
  EXPECT_TRUE(answered) << "the frame after the dispatch runs the action";
  // An upper bound, not an equality: the flag is set only after the dispatch, so a frame of the
  // loop above may already have run the action.
  EXPECT_LE(ranInFrame, before + 1);
  for (int i = 0; i < 500 && !done; ++i) frame();
  ASSERT_TRUE(done) << "no deadlock between the frames and the worker's steps";
  EXPECT_EQ(got, true);
  EXPECT_EQ(lockedSteps, 2);
}

}  // namespace
