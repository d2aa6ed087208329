#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// A fixed number of threads running queued jobs in queue order. A job must
// not take the world lock or touch game state: it hands its results to the
// main thread. stop() (and the destructor) drops the jobs not started yet and
// waits for the running ones, so a long job must watch stopping().
class WorkerPool {
 public:
  using Job = std::function<void()>;

  // name tags the threads in the log.
  explicit WorkerPool(int threads, std::string name = "worker");
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // False (and the job is dropped) once the pool is stopping or the job is empty.
  bool post(Job job);
  // Drops the queue and waits for the running jobs; idempotent.
  void stop();
  bool stopping() const;
  // Waits until the queue is empty and no job runs (tests; never under a lock a job takes).
  void waitIdle();

  int threads() const { return static_cast<int>(threads_.size()); }
  // Jobs queued or running.
  int pending() const;

 private:
  void run();

  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  int running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace platform
