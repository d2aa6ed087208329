#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class ThreadActionBase;

// What the instance's background workers share: how a worker thread is made
// and how it sleeps (both replaceable by tests), the list of workers still
// running, and the quit: every feature's worker retired under the world lock,
// then a short wait without it.
class WorkerThreads {
 public:
  // The longest single sleep of a worker: a stop takes effect within it.
  static constexpr int kSliceMs = 50;

  using Entry = std::function<void()>;
  using Spawn = std::function<void(Entry)>;
  using Sleep = std::function<void(int ms)>;
  // An empty function restores the default: a detached thread, or a real
  // sleep of the calling thread.
  static void setSpawn(Spawn spawn);
  static void setSleep(Sleep sleep);
  // Runs entry on a new thread; throws when the thread cannot be made.
  static void spawn(Entry entry);
  static void sleep(int ms);

  // One worker thread; alive until its entry has returned (or was dropped
  // without running).
  struct Worker {
    std::string name;
    std::atomic<bool> alive{true};
    std::atomic<std::thread::id> thread{};
  };
  // Counts a worker as running; it stops counting when the last copy of the
  // returned token is gone.
  static std::shared_ptr<void> enrol(const std::shared_ptr<Worker>& worker);
  static void enrolFeature(std::weak_ptr<ThreadActionBase> feature);

  static int running();
  // The quit calls (under the world lock): retires the worker of every
  // feature that ever started one. Waits for nothing.
  static void cancelAll();
  // After the main loop has ended, on the main thread without the world lock:
  // waits up to bound for the running workers to end, serving their record
  // requests meanwhile. Each worker still running then is logged. True when
  // none is left.
  static bool awaitAll(std::chrono::milliseconds bound);
};

}  // namespace CLIENT_NS
