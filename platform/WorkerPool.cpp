/*
 * Runs posted jobs on a fixed set of threads fed from one queue. mutex_ guards the queue, the
 * running count and the stopping flag; wake_ calls workers for a job or a stop, and idle_ releases
 * waitIdle.
 */
#include "platform/WorkerPool.h"

#include <algorithm>
#include <exception>

#include "platform/GameError.h"
#include "platform/Log.h"

namespace platform {

WorkerPool::WorkerPool(int threads, std::string name) : name_(std::move(name)) {
  threads = std::max(1, threads);
  threads_.reserve(static_cast<size_t>(threads));
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() { stop(); }

bool WorkerPool::post(Job job) {
  if (!job) return false;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
  return true;
}

void WorkerPool::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  idle_.notify_all();
  for (auto& t : threads_) {
    // A job may itself call stop(); its own thread is skipped, as a thread cannot join itself.
    if (t.joinable() && t.get_id() != std::this_thread::get_id()) t.join();
  }
}

bool WorkerPool::stopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

int WorkerPool::pending() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(queue_.size()) + running_;
}

void WorkerPool::waitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return (queue_.empty() && running_ == 0) || stopping_; });
}

void WorkerPool::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Counted under the same lock that took the job off the queue, so waitIdle cannot see the pool
    // as idle in between.
    ++running_;
    lock.unlock();
    try {
      job();
    } catch (const GameError& e) {
      Log::error(name_ + ": " + e.what());
    } catch (const std::exception& e) {
      // The thread's guard: a failed job ends, the pool goes on.
      Log::error(name_ + ": " + e.what());
    }
    // Destroys the job's captures outside the lock, and before the job stops counting as running.
    job = nullptr;
    lock.lock();
    --running_;
    if (queue_.empty() && running_ == 0) idle_.notify_all();
  }
}

}  // namespace platform
