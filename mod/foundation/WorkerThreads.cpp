#include "mod/foundation/WorkerThreads.h"

#include <algorithm>
#include <mutex>

#include "client/core/Rms.h"
#include "mod/foundation/ThreadActionBase.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace CLIENT_NS {
namespace {

std::mutex seamMutex;
WorkerThreads::Spawn spawnSeam;
WorkerThreads::Sleep sleepSeam;

std::mutex listMutex;
std::vector<std::shared_ptr<WorkerThreads::Worker>> live;
std::vector<std::weak_ptr<ThreadActionBase>> features;

void finish(const std::shared_ptr<WorkerThreads::Worker>& worker) {
  worker->alive = false;
  std::lock_guard lock(listMutex);
  std::erase(live, worker);
}

}  // namespace

void WorkerThreads::setSpawn(Spawn spawn) {
  std::lock_guard lock(seamMutex);
  spawnSeam = std::move(spawn);
}

void WorkerThreads::setSleep(Sleep sleep) {
  std::lock_guard lock(seamMutex);
  sleepSeam = std::move(sleep);
}

void WorkerThreads::spawn(Entry entry) {
  Spawn seam;
  {
    std::lock_guard lock(seamMutex);
    seam = spawnSeam;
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
    std::lock_guard lock(seamMutex);
    seam = sleepSeam;
  }
  if (seam) {
    seam(ms);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
}

std::shared_ptr<void> WorkerThreads::enrol(const std::shared_ptr<Worker>& worker) {
  {
    std::lock_guard lock(listMutex);
    live.push_back(worker);
  }
  return {nullptr, [worker](void*) { finish(worker); }};
}

void WorkerThreads::enrolFeature(std::weak_ptr<ThreadActionBase> feature) {
  std::lock_guard lock(listMutex);
  std::erase_if(features, [](const std::weak_ptr<ThreadActionBase>& f) { return f.expired(); });
  features.push_back(std::move(feature));
}

int WorkerThreads::running() {
  std::lock_guard lock(listMutex);
  return static_cast<int>(live.size());
}

void WorkerThreads::cancelAll() {
  std::vector<std::weak_ptr<ThreadActionBase>> all;
  {
    std::lock_guard lock(listMutex);
    all = features;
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
    if (platform::Time::steadyMillis() >= end) break;
    sleep(Rms::INTERVAL);
  }
  std::vector<std::shared_ptr<Worker>> left;
  {
    std::lock_guard lock(listMutex);
    left = live;
  }
  for (const auto& w : left) platform::Log::warning("worker still running at exit: " + w->name);
  return left.empty();
}

}  // namespace CLIENT_NS
