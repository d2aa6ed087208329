/*
 * Starts, retires and paces a feature's worker threads by a generation number. A start draws the
 * next number under the lock and spawns a thread that runs action with it; pauses compare their
 * number with the current one between short sleeps, so a later start or a cancel ends them.
 */
#include "mod/foundation/ThreadActionBase.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "client/core/WorldLock.h"
#include "client/core/mSystem.h"
#include "platform/Fault.h"
#include "platform/GameError.h"
#include "platform/Log.h"

namespace CLIENT_NS {
namespace {

std::string readableName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

ThreadActionBase::ThreadActionBase(const std::type_info& feature) : name_(readableName(feature)) {}

bool ThreadActionBase::IsActing() const {
  std::lock_guard lock(threadLock_);
  return threadAction_ && threadAction_->alive;
}

void ThreadActionBase::startWorkerThread() {
  std::lock_guard lock(threadLock_);
  startWorkerLocked();
}

void ThreadActionBase::startWorkerLocked() {
  const int generation = ++actionGeneration_;
  auto self = shared_from_this();
  // Enrolled at the first start, not in the constructor, where shared_from_this cannot work yet.
  if (!enrolled_) {
    WorkerThreads::enrolFeature(self);
    enrolled_ = true;
  }
  auto worker = std::make_shared<WorkerThreads::Worker>();
  worker->name = name_;
  auto running = WorkerThreads::enrol(worker);
  WorkerThreads::spawn([self, generation, worker, running] { self->runWorker(generation, *worker); });
  // Set before the lock is released, so a new worker that calls IsActing waits and then finds
  // itself recorded.
  threadAction_ = std::move(worker);
}

void ThreadActionBase::runWorker(int generation, WorkerThreads::Worker& worker) {
  worker.thread = std::this_thread::get_id();
  // A cancel may come before the thread gets going: drawn as 4 with the counter now at 5, it ends
  // without calling action.
  if (!IsGenerationActive(generation)) return;
  // An error ends this worker only; the client goes on.
  try {
    action(generation);
  } catch (const GameError& e) {
    platform::Log::error(name_ + ": worker ended by an error: " + e.what());
  } catch (const std::exception& e) {
    platform::Log::error(name_ + ": worker ended by an error: " + e.what());
  }
}

void ThreadActionBase::executeAction() {
  std::shared_ptr<WorkerThreads::Worker> last;
  {
    std::lock_guard lock(threadLock_);
    // Copied so the lock is free again below: startWorkerThread takes it, and so does IsActing if
    // action calls it.
    last = threadAction_;
  }
  if (last && last->thread.load() == std::this_thread::get_id()) {
    action(actionGeneration_);
  } else {
    startWorkerThread();
  }
}

bool ThreadActionBase::refusedWait() const {
  if (mSystem::isMainThread()) {
    platform::Fault::report(name_ + ": a worker's wait called on the main thread");
    return true;
  }
  if (WorldLock::heldByThisThread()) {
    platform::Fault::report(name_ + ": a worker's wait called holding the world lock");
    return true;
  }
  return false;
}

bool ThreadActionBase::pauseSlices(int generation, int ms, const std::function<bool()>& ready) {
  for (;;) {
    if (!IsActing() || !IsGenerationActive(generation)) return false;
    if (ready && ready()) return true;
    // Tested after ready, so a condition met during the last sleep still counts. With slices of
    // 50, a pause of 120 ms sleeps 50, 50 and 20, then ends here: true for a plain pause, false
    // for a condition that never held.
    if (ms < 1) return !ready;
    const int slice = std::min(ms, WorkerThreads::kSliceMs);
    WorkerThreads::sleep(slice);
    ms -= slice;
  }
}

bool ThreadActionBase::waitFor(int generation, int timeoutMs, const std::function<bool()>& ready) {
  if (refusedWait()) return false;
  // An empty ready becomes a test that never holds; passed on as it is, it would make the wait a
  // plain pause that returns true at the timeout.
  return pauseSlices(generation, timeoutMs, ready ? ready : [] { return false; });
}

bool ThreadActionBase::sleepFor(int generation, int ms) {
  if (refusedWait()) return false;
  return pauseSlices(generation, ms, nullptr);
}

}  // namespace CLIENT_NS
