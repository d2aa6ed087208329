/*
 * Runs a looping feature and a one-shot worker on real threads and checks when they start, pause,
 * end and fail. A start or a stop advances a generation number; a worker is handed the number it
 * was started with and ends at its next check once that number is out of date. The harness records
 * the pauses and counts the threads started, and its hooks let a test act in the middle of a pause
 * or before a thread begins. Workers write the counters, so a test joins them, or waits on an
 * atomic, before it reads a result.
 */
#include "mod/foundation/ThreadActionUpdate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <string>
#include <vector>

#include "client/core/mSystem.h"
#include "platform/GameError.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using CLIENT_NS::WorkerThreads;
using modtest::eventually;
using Looping = modtest::Scripted;
using modtest::WorkerHarness;

// Ends the loop from inside its cycle number n.
auto stopAtCycle(int n) {
  // The cycle count already includes the running cycle when the body is called, so n = 1 stops
  // within the first one. Passing g limits the stop to the generation this worker belongs to.
  return [n](Looping& f, int g) {
    if (f.updates == n) f.stopForGeneration(g);
  };
}

class Workers : public testing::Test {
 protected:
  void SetUp() override { CLIENT_NS::mSystem::markMainThread(); }
  WorkerHarness harness;
};

TEST_F(Workers, TheUpdateLoopPausesInSlicesAndStopsAtItsChecks) {
  // One scenario with its expected pauses and cycle count. An empty optional skips that check, as
  // in the last case, where the number of cycles depends on thread timing.
  struct Case {
    const char* what;
    std::function<void(WorkerHarness&, Looping&)> run;
    // Checked after the run when given.
    std::optional<std::vector<int>> sleeps;
    std::optional<int> updates;
  };
  const std::vector<Case> cases = {
      {"Interval 0: the cycles follow each other with no pause",
       [](WorkerHarness&, Looping& f) {
         f.body = stopAtCycle(5);
         f.toggle(true);
       },
       std::vector<int>{}, 5},
      {"a negative Interval: no pause either",
       [](WorkerHarness&, Looping& f) {
         f.interval = -3;
         f.body = stopAtCycle(3);
         f.toggle(true);
       },
       std::vector<int>{}, 3},
      {"Interval 120: sleeps of 50, 50 and 20",
       [](WorkerHarness&, Looping& f) {
         // A pause is cut into slices of at most 50: 120 gives 50, 50 and 20. Cycle 2 stops the
         // loop, and no pause follows it, so one pause is recorded for two cycles.
         f.interval = 120;
         f.body = stopAtCycle(2);
         f.toggle(true);
       },
       std::vector<int>{50, 50, 20}, 2},
      {"switched off during the pause: no further sleep",
       [](WorkerHarness& h, Looping& f) {
         f.interval = 120;
         // The hook receives the number of the sleep, counted from 1. Switching off during the
         // second slice leaves out the final 20, because the switch is checked between slices.
         h.onSleep = [&f](size_t n) {
           if (n == 2) f.toggle(false);
         };
         f.toggle(true);
       },
       std::vector<int>{50, 50}, 1},
      {"retired during the pause: no further sleep, no further cycle",
       [](WorkerHarness& h, Looping& f) {
         f.interval = 120;
         h.onSleep = [&f](size_t n) {
           if (n == 1) f.cancelAction();
         };
         f.toggle(true);
       },
       std::vector<int>{50}, 1},
      {"a changed Interval counts from the next pause",
       [](WorkerHarness& h, Looping& f) {
         // The pause already under way keeps its length of 120 and still sleeps 50, 50 and 20. The
         // new value 30 is read for the pause after cycle 2, and cycle 3 ends the loop.
         f.interval = 120;
         f.body = stopAtCycle(3);
         h.onSleep = [&f](size_t n) {
           if (n == 1) f.interval = 30;
         };
         f.toggle(true);
       },
       std::vector<int>{50, 50, 20, 30}, 3},
      {"a start whose generation moved on before its thread began runs nothing",
       [](WorkerHarness& h, Looping& f) {
         // Holding the harness keeps the new thread from beginning, so the generation can move on
         // first. Once released, the worker finds its number out of date before its first cycle,
         // hence 0 updates.
         h.hold = true;
         f.toggle(true);
         f.cancelAction();
         h.release();
       },
       std::vector<int>{}, 0},
      {"toggle(false) on a feature that is off only advances the generation",
       [](WorkerHarness& h, Looping& f) {
         const int before = f.CurrentGeneration();
         f.toggle(false);
         EXPECT_EQ(f.CurrentGeneration(), before + 1);
         EXPECT_FALSE(f.IsActing());
         EXPECT_EQ(h.spawned(), 0);
       },
       std::vector<int>{}, 0},
      {"toggle() after a worker failed switches off; the next toggle() starts it again",
       [](WorkerHarness& h, Looping& f) {
         testsupport::LogCapture log;
         // Both workers share one cycle count: the first throws in cycle 1, and the one started
         // later runs cycle 2 and stops itself, which gives the expected total of 2.
         f.body = [](Looping& self, int g) {
           if (self.updates == 1) throw GameError("broken cycle");
           self.stopForGeneration(g);
         };
         f.toggle(true);
         h.joinAll();
         EXPECT_TRUE(log.contains("modtest::Scripted: worker ended by an error: broken cycle")) << log.all();
         EXPECT_TRUE(f.IsActing()) << "the switch keeps its state";
         // The failed worker left the switch on, so this toggle() turns it off and starts nothing;
         // it takes another one to get a second worker.
         f.toggle();
         EXPECT_FALSE(f.IsActing());
         EXPECT_EQ(h.spawned(), 1);
         f.toggle();
         EXPECT_EQ(h.spawned(), 2);
       },
       std::vector<int>{}, 2},
      {"an error that is no GameError ends only its worker too",
       [](WorkerHarness& h, Looping& f) {
         testsupport::LogCapture log;
         // std::out_of_range does not come from GameError, so the worker has to catch standard
         // exceptions in general. One that escaped a std::thread's function would terminate the
         // whole process.
         f.body = [](Looping&, int) { throw std::out_of_range("index 9"); };
         f.toggle(true);
         h.joinAll();
         EXPECT_TRUE(log.contains("worker ended by an error: index 9")) << log.all();
         f.toggle(false);
       },
       std::vector<int>{}, 1},
      {"toggle(true) twice: the first worker ends at its next check, one loops on",
       [](WorkerHarness&, Looping& f) {
         // The body refers to these locals by reference, so the case must not return while a
         // worker can still run it. That is why it waits for the running count to reach 0 and then
         // clears the body.
         std::atomic<bool> firstInside{false}, release{false};
         std::atomic<int> secondCycles{0};
         // A start advances the generation by one, so the first worker's number is known before it
         // exists and the body can tell the two workers apart.
         const int first = f.CurrentGeneration() + 1;
         f.interval = 10;
         f.body = [&](Looping&, int g) {
           if (g == first) {
             // Reports that the first worker is inside its cycle, where it then spins until
             // released. This makes the overlap with the second start certain instead of a matter
             // of timing.
             firstInside = true;
             while (!release) std::this_thread::yield();
           } else {
             ++secondCycles;
           }
         };
         f.toggle(true);
         ASSERT_TRUE(eventually([&] { return firstInside.load(); }));
         f.toggle(true);
         ASSERT_TRUE(eventually([&] { return secondCycles >= 3; }));
         EXPECT_EQ(WorkerThreads::running(), 2) << "the first is still inside its cycle";
         release = true;
         ASSERT_TRUE(eventually([] { return WorkerThreads::running() == 1; }));
         // Counting afresh after the first worker has gone proves that the cycles seen from here
         // on come from the second one.
         const int cycles = secondCycles;
         ASSERT_TRUE(eventually([&] { return secondCycles > cycles + 2; })) << "the second loops on";
         f.toggle(false);
         ASSERT_TRUE(eventually([] { return WorkerThreads::running() == 0; }));
         f.body = nullptr;
       },
       std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new harness for each case starts the sleep list and the thread count from zero.
    WorkerHarness h;
    auto f = std::make_shared<Looping>();
    c.run(h, *f);
    // The worker writes the cycle count and the sleeps, so it must have ended before they are
    // compared.
    h.joinAll();
    EXPECT_EQ(WorkerThreads::running(), 0);
    if (c.updates) {
      EXPECT_EQ(f->updates, *c.updates);
    }
    if (c.sleeps) {
      EXPECT_EQ(h.sleeps(), *c.sleeps);
    }
    f->toggle(false);
  }
}

// A trip that ends itself on its worker while the main thread starts the next
// one: whichever comes first, the new trip is on and its worker loops.
TEST_F(Workers, ASelfStopRacingANewStartLeavesTheNewStartOn) {
  // The outcome depends on how the two threads interleave, so the race is repeated many times to
  // meet both orders.
  for (int run = 0; run < 300; ++run) {
    SCOPED_TRACE(run);
    // Made before the harness, which joins the workers as it ends: a worker
    // may still read them after the last toggle.
    std::atomic<bool> inside{false}, go{false}, newerRan{false};
    int first = 0;
    WorkerHarness h;
    auto f = std::make_shared<Looping>();
    // Set before the first start, because the body reads it on the worker to recognise its own
    // trip.
    first = f->CurrentGeneration() + 1;
    f->interval = 5;
    f->body = [&](Looping& self, int g) {
      if (g == first) {
        inside = true;
        while (!go) std::this_thread::yield();
        self.stopForGeneration(g);
      } else {
        newerRan = true;
      }
    };
    f->toggle(true);
    ASSERT_TRUE(eventually([&] { return inside.load(); }));
    // Releases the worker's stop and starts the new trip straight after, so the two race. If the
    // stop wins, the switch goes off and then on again; if the start wins, the stop carries an
    // outdated generation and leaves the switch alone.
    go = true;
    f->toggle(true);
    ASSERT_TRUE(eventually([&] { return newerRan.load(); })) << "the new start has a worker";
    EXPECT_TRUE(f->IsActing());
    f->toggle(false);
  }
}

// The plain base: IsActing follows the worker's thread, the work sees its
// generation retire, and a thread that cannot be made reaches the caller.
class OneShot final : public CLIENT_NS::ThreadAction<OneShot> {
 public:
  std::function<void(OneShot&, int)> work;
  std::atomic<int> runs{0};
  void action(int generation) override {
    ++runs;
    if (work) work(*this, generation);
  }
};

TEST_F(Workers, APlainWorkerIsActingWhileItsThreadRunsAndSeesItsRetirement) {
  auto f = std::make_shared<OneShot>();
  std::atomic<bool> retired{false};
  std::atomic<int> seen{0};
  f->work = [&](OneShot& self, int g) {
    // Zero serves as "not started yet": the first start has generation 1, so a worker can never
    // store 0 here.
    seen = g;
    while (self.IsGenerationActive(g)) std::this_thread::yield();
    retired = true;
  };
  EXPECT_FALSE(f->IsActing());
  f->performAction();
  ASSERT_TRUE(eventually([&] { return seen != 0; }));
  EXPECT_EQ(seen, f->CurrentGeneration());
  EXPECT_TRUE(f->IsActing());
  f->cancelAction();
  // The worker sets its flag only after its loop has seen the generation retire, so it must be
  // joined before the flag is checked.
  harness.joinAll();
  EXPECT_TRUE(retired);
  EXPECT_FALSE(f->IsActing());

  // From its own worker, executeAction runs the work there and then; from
  // elsewhere it starts a worker.
  f->work = [](OneShot& self, int) {
    // The condition lets just the first run call again. That inner call runs in place and raises
    // the count to 2, where the recursion ends.
    if (self.runs == 1) self.executeAction();
  };
  f->runs = 0;
  f->executeAction();
  harness.joinAll();
  EXPECT_EQ(f->runs, 2);
  // One thread comes from the earlier performAction and one from executeAction on the main thread;
  // the nested call added none.
  EXPECT_EQ(harness.spawned(), 2);
}

TEST_F(Workers, AThreadThatCannotBeMadeReachesTheCallerAfterTheGenerationMoved) {
  // Plays a system that has no thread to give, with the kind of error std::thread itself throws.
  WorkerThreads::setSpawn([](WorkerThreads::Entry) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  });
  auto f = std::make_shared<Looping>();
  EXPECT_THROW(f->toggle(true), std::system_error);
  // The generation went from 0 to 1 although no thread was made, so it is advanced before the
  // thread is requested.
  EXPECT_EQ(f->CurrentGeneration(), 1);
  EXPECT_TRUE(f->IsActing()) << "the switch is on already";
  EXPECT_EQ(WorkerThreads::running(), 0) << "the worker that never ran does not count";
  EXPECT_THROW(f->performAction(), std::system_error);
  f->toggle(false);  // the lock was released: the switch still works
  EXPECT_FALSE(f->IsActing());
}

TEST_F(Workers, EachFeatureClassHasOneSharedInstance) {
  EXPECT_EQ(&Looping::gI(), &Looping::gI());
  // The two classes are unrelated, so their addresses can be compared only as void pointers.
  EXPECT_NE(static_cast<void*>(&Looping::gI()), static_cast<void*>(&OneShot::gI()));
  EXPECT_EQ(Looping::gI().name(), "modtest::Scripted") << "the class, for log lines";
}

}  // namespace
