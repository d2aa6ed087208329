#pragma once
// Workers under test: threads the test joins, sleeps that take no time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "mod/foundation/ThreadActionUpdate.h"
#include "mod/foundation/WorkerThreads.h"

namespace modtest {

// True once done() holds; gives up after a few seconds of trying.
template <class Done>
bool eventually(Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::yield();
  }
  return true;
}

// A switched feature whose cycle is the test's body, run on the worker with
// the worker's generation after the cycle is counted.
class Scripted final : public CLIENT_NS::ThreadActionUpdate<Scripted> {
 public:
  std::atomic<int> interval{0};
  std::atomic<int> updates{0};
  std::function<void(Scripted&, int generation)> body;
  int Interval() override { return interval; }
  void update(int generation) override {
    ++updates;
    if (body) body(*this, generation);
  }
};

// Installs itself as the instance's thread maker and sleep for its lifetime.
// Started workers run on threads it joins (or, while hold is set, wait in
// held until the test runs them); every sleep is recorded and returns at once
// after onSleep(its number, counted from 1).
class WorkerHarness {
 public:
  using Entry = CLIENT_NS::WorkerThreads::Entry;

  WorkerHarness() {
    CLIENT_NS::WorkerThreads::setSpawn([this](Entry entry) {
      std::lock_guard lock(mutex_);
      ++spawned_;
      if (hold) {
        held.push_back(std::move(entry));
      } else {
        threads_.emplace_back(std::move(entry));
      }
    });
    CLIENT_NS::WorkerThreads::setSleep([this](int ms) {
      std::function<void(size_t)> hook;
      size_t n = 0;
      {
        std::lock_guard lock(mutex_);
        sleeps_.push_back(ms);
        n = sleeps_.size();
        hook = onSleep;
      }
      if (hook) hook(n);
      std::this_thread::yield();
    });
  }
  ~WorkerHarness() {
    joinAll();
    CLIENT_NS::WorkerThreads::setSpawn({});
    CLIENT_NS::WorkerThreads::setSleep({});
  }

  // Joins every worker thread started so far (they must be on their way out).
  void joinAll() {
    for (;;) {
      std::thread t;
      {
        std::lock_guard lock(mutex_);
        if (threads_.empty()) return;
        t = std::move(threads_.back());
        threads_.pop_back();
      }
      t.join();
    }
  }
  // Runs the held entries on threads of their own.
  void release() {
    std::vector<Entry> entries;
    {
      std::lock_guard lock(mutex_);
      entries.swap(held);
    }
    for (auto& e : entries) {
      std::lock_guard lock(mutex_);
      threads_.emplace_back(std::move(e));
    }
  }
  std::vector<int> sleeps() const {
    std::lock_guard lock(mutex_);
    return sleeps_;
  }
  int spawned() const {
    std::lock_guard lock(mutex_);
    return spawned_;
  }

  bool hold = false;
  std::vector<Entry> held;
  std::function<void(size_t)> onSleep;

 private:
  mutable std::mutex mutex_;
  std::vector<std::thread> threads_;
  std::vector<int> sleeps_;
  int spawned_ = 0;
};

}  // namespace modtest
