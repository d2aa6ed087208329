/*
 * Starts, counts and winds down background threads. An enrolled worker stays in a shared list
 * until its token is released, while features are held weakly in a second list so that cancelAll
 * can reach those still alive. Starting and sleeping go through replaceable functions. At the quit
 * cancelAll comes first, then awaitAll waits for the list of workers to empty.
 */
#include "mod/foundation/WorkerThreads.h"

#include <algorithm>
#include <mutex>

#include "client/core/Rms.h"
#include "mod/foundation/ThreadActionBase.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace CLIENT_NS {
namespace {

// Detached workers may still end, sleep or be released after the process has
// begun destroying its statics, so what they share is made once and never
// destroyed.
struct Shared {
  std::mutex seamMutex;
  WorkerThreads::Spawn spawnSeam;
  WorkerThreads::Sleep sleepSeam;

  std::mutex listMutex;
  std::vector<std::shared_ptr<WorkerThreads::Worker>> live;
  std::vector<std::weak_ptr<ThreadActionBase>> features;
};

Shared& shared() {
  static Shared* const kept = new Shared;
  return *kept;
}

// Runs when the last token copy goes, on whichever thread that is. It takes listMutex, so a token
// must not be released while that mutex is held.
void finish(const std::shared_ptr<WorkerThreads::Worker>& worker) {
  worker->alive = false;
  auto& s = shared();
  std::lock_guard lock(s.listMutex);
  std::erase(s.live, worker);
}

}  // namespace

void WorkerThreads::setSpawn(Spawn spawn) {
  std::lock_guard lock(shared().seamMutex);
  shared().spawnSeam = std::move(spawn);
}

void WorkerThreads::setSleep(Sleep sleep) {
  std::lock_guard lock(shared().seamMutex);
  shared().sleepSeam = std::move(sleep);
}

void WorkerThreads::spawn(Entry entry) {
  Spawn seam;
  {
    std::lock_guard lock(shared().seamMutex);
    // Copied under the lock and called after it, so a replacement may call setSpawn itself without
    // a deadlock.
    seam = shared().spawnSeam;
  }
  if (seam) {
    seam(std::move(entry));
    return;
  }
  // A background thread: nobody joins it and it never holds up the exit. Its
  // log lines carry the tag of the thread that started it.
  std::thread(platform::Log::carryTag(std::move(entry))).detach();
}

void WorkerThreads::sleep(int ms) {
  Sleep seam;
  {
    std::lock_guard lock(shared().seamMutex);
    seam = shared().sleepSeam;
  }
  if (seam) {
    seam(ms);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
}

std::shared_ptr<void> WorkerThreads::enrol(const std::shared_ptr<Worker>& worker) {
  {
    std::lock_guard lock(shared().listMutex);
    shared().live.push_back(worker);
  }
  // The token's pointer is null, yet a shared_ptr made with a deleter still runs it at the last
  // release. A null test on the token therefore says nothing about whether the worker counts.
  return {nullptr, [worker](void*) { finish(worker); }};
}

void WorkerThreads::enrolFeature(std::weak_ptr<ThreadActionBase> feature) {
  std::lock_guard lock(shared().listMutex);
  auto& features = shared().features;
  std::erase_if(features, [](const std::weak_ptr<ThreadActionBase>& f) { return f.expired(); });
  features.push_back(std::move(feature));
}

int WorkerThreads::running() {
  std::lock_guard lock(shared().listMutex);
  return static_cast<int>(shared().live.size());
}

void WorkerThreads::cancelAll() {
  std::vector<std::weak_ptr<ThreadActionBase>> all;
  {
    std::lock_guard lock(shared().listMutex);
    // A copy, so that cancelAction runs without listMutex and may enrol or end workers.
    all = shared().features;
  }
  for (const auto& weak : all) {
    if (auto feature = weak.lock()) feature->cancelAction();
  }
}

bool WorkerThreads::awaitAll(std::chrono::milliseconds bound) {
  const int64_t end = platform::Time::steadyMillis() + bound.count();
  for (;;) {
    Rms::update();
    if (running() == 0) return true;
    // Tested after the count, so a bound of 0 still gets one look.
    if (platform::Time::steadyMillis() >= end) break;
    sleep(Rms::INTERVAL);
  }
  // Read afresh: a worker that ended since the last count is not logged, and the result is true if
  // that empties the list.
  std::vector<std::shared_ptr<Worker>> left;
  {
    std::lock_guard lock(shared().listMutex);
    left = shared().live;
  }
  for (const auto& w : left) platform::Log::warning("worker still running at exit: " + w->name);
  return left.empty();
}

}  // namespace CLIENT_NS
