// Quitting with workers: the quit calls retire them under the world lock, and
// the host's wait after the loop lets their current step finish.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "client/core/Rms.h"
#include "client/core/WorldLock.h"
#include "mod/foundation/WorkerThreads.h"
#include "platform/Time.h"
#include "tests/mod/support/InstanceEngine.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CLIENT_NS;
using modtest::eventually;
using modtest::Scripted;
using modtest::WorkerHarness;

class QuitWithWorkers : public modtest::InstanceEngine {
 protected:
  WorkerHarness harness;
};

TEST_F(QuitWithWorkers, AWorkerMidStepEndsWithinTheBoundAndItsRecordIsSaved) {
  auto f = std::make_shared<Scripted>();
  std::atomic<bool> inStep{false};
  std::atomic<int> steps{0};
  f->body = [&](Scripted& self, int g) {
    {
      WorldLock step;
      ++steps;
    }
    inStep = true;
    // The rest of the step outlasts the quit, then keeps its result in a
    // record: the main thread no longer ticks, the host's wait serves it.
    while (self.IsGenerationActive(g)) std::this_thread::yield();
    Rms::saveRMSInt("stepsDone", steps);
  };
  f->toggle(true);
  ASSERT_TRUE(eventually([&] { return inStep.load(); }));
  engine->quit();
  testsupport::LogCapture log;
  EXPECT_TRUE(Game1::clientInstance().awaitWorkers(std::chrono::milliseconds(500)));
  EXPECT_EQ(WorkerThreads::running(), 0);
  EXPECT_EQ(Rms::loadRMSInt("stepsDone"), 1);
  EXPECT_TRUE(f->IsActing()) << "the quit only retires the worker";
  EXPECT_FALSE(log.contains("still running")) << log.all();
}

TEST_F(QuitWithWorkers, AWorkerThatOutlastsTheBoundIsLogged) {
  testsupport::FakeClock clock;
  // The waits of the host advance the clock, so the bound passes at once.
  CLIENT_NS::WorkerThreads::setSleep([&clock](int ms) { clock.advance(ms); });
  auto f = std::make_shared<Scripted>();
  std::atomic<bool> inside{false}, release{false};
  f->body = [&](Scripted& self, int g) {
    inside = true;
    while (!release) std::this_thread::yield();  // deaf to its retirement
    self.stopForGeneration(g);
  };
  f->toggle(true);
  ASSERT_TRUE(eventually([&] { return inside.load(); }));
  engine->quit();
  testsupport::LogCapture log;
  const int64_t start = platform::Time::steadyMillis();
  EXPECT_FALSE(Game1::clientInstance().awaitWorkers(std::chrono::milliseconds(500)));
  EXPECT_GE(platform::Time::steadyMillis() - start, 500);
  EXPECT_LE(platform::Time::steadyMillis() - start, 510);
  EXPECT_TRUE(log.contains("worker still running at exit: modtest::Scripted")) << log.all();
  release = true;
  harness.joinAll();
  EXPECT_TRUE(Game1::clientInstance().awaitWorkers(std::chrono::milliseconds(500)));
}

}  // namespace
