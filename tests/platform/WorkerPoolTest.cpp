/*
 * Tests the worker pool with real threads, once through a drained queue and once through a stop in
 * mid-job. The jobs report back through atomics, a promise and a set under a mutex, and each test
 * waits for a known state before it checks them.
 */
#include "platform/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <stdexcept>

#include "platform/GameError.h"
#include "tests/support/LogCapture.h"

namespace {

using platform::WorkerPool;

TEST(WorkerPool, RunsEveryJobOnItsOwnThreadsAndGoesOnAfterAFailedJob) {
  testsupport::LogCapture log;
  WorkerPool pool(3, "decoder");
  std::atomic<int> done{0};
  std::mutex m;
  std::set<std::thread::id> threads;
  EXPECT_TRUE(pool.post([] { throw GameError("bad frame"); }));
  EXPECT_TRUE(pool.post([] { throw std::runtime_error("no memory"); }));
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(pool.post([&] {
      std::lock_guard lock(m);
      threads.insert(std::this_thread::get_id());
      ++done;
    }));
  }
  // Every job has ended after this, so the set can be read without the lock.
  pool.waitIdle();
  EXPECT_EQ(done.load(), 50);
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
  // Only an upper bound holds: one quick thread may take all the jobs.
  EXPECT_LE(threads.size(), 3u);
  EXPECT_TRUE(log.contains("decoder: bad frame"));
  EXPECT_TRUE(log.contains("decoder: no memory"));
  EXPECT_FALSE(pool.post({}));
}

TEST(WorkerPool, StopWaitsForTheRunningJobAndDropsTheQueuedOnes) {
  WorkerPool pool(1);
  std::promise<void> started;
  std::atomic<bool> release{false};
  std::atomic<int> ran{0};
  pool.post([&] {
    started.set_value();
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++ran;
  });
  for (int i = 0; i < 5; ++i) pool.post([&] { ++ran; });
  // Without this wait stop could drop the first job too, and ran would stay 0.
  started.get_future().wait();
  // The running job counts as pending: 1 running and 5 queued.
  EXPECT_EQ(pool.pending(), 6);
  // stop blocks this thread until the job ends, so another one must release it.
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    release = true;
  });
  pool.stop();
  EXPECT_EQ(ran.load(), 1);  // the running job finished; the queued five never ran
  EXPECT_TRUE(pool.stopping());
  EXPECT_FALSE(pool.post([&] { ++ran; }));
  pool.stop();  // again: nothing to do
  releaser.join();
  EXPECT_EQ(ran.load(), 1);
}

}  // namespace
