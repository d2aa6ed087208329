#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "client/core/Tab.h"
#include "mod/foundation/WorkerThreads.h"

namespace CLIENT_NS {

// What every background feature shares, apart from its type: the generation
// counter that retires a worker, the start lock, the worker started last and
// the waits a worker may make. A feature is held by shared_ptr (gI makes it
// so); each worker keeps its feature alive while it runs.
//
// A start draws a new generation and runs action with it on a fresh thread;
// a cancel only advances the counter. Threads are never joined: a retired
// worker notices at its next check (IsGenerationActive) and ends.
class ThreadActionBase : public std::enable_shared_from_this<ThreadActionBase> {
 public:
  virtual ~ThreadActionBase() = default;
  ThreadActionBase(const ThreadActionBase&) = delete;
  ThreadActionBase& operator=(const ThreadActionBase&) = delete;

  // The worker started last is still running.
  virtual bool IsActing() const;
  int CurrentGeneration() const { return actionGeneration_; }
  bool IsGenerationActive(int generation) const { return generation == actionGeneration_; }

  // Starts a fresh worker; the error of a thread that cannot be made reaches
  // the caller (the generation has advanced already).
  void performAction() { startWorkerThread(); }
  // Retires the running worker. No lock, no wait, no flag.
  void cancelAction() { ++actionGeneration_; }
  // On the worker started last: runs action there at once with the current
  // generation. Anywhere else: starts a worker.
  void executeAction();

  // Waits of a worker inside its work, in sleeps of at most 50 ms. Each ends
  // early, with false, as soon as the feature is switched off (IsActing) or
  // generation is retired; both are tested before every sleep. Called on the
  // main thread or inside a WorldLock they would hold up the frame they wait
  // for: they refuse at once (false) and report a fault.
  //
  // Until ready() holds (tested before every sleep, outside the world lock)
  // or timeoutMs have passed; true only when ready() held.
  bool waitFor(int generation, int timeoutMs, const std::function<bool()>& ready);
  // A pause of ms; true when it ran its whole length.
  bool sleepFor(int generation, int ms);

  // The feature's class, for log lines.
  const std::string& name() const { return name_; }

 protected:
  explicit ThreadActionBase(const std::type_info& feature);

  // The work of one worker; generation is the one its start drew.
  virtual void action(int generation) = 0;

  void startWorkerThread();
  // The start lock, held across drawing a generation and starting its thread.
  std::mutex& threadLock() const { return threadLock_; }
  // startWorkerThread's work; the caller holds threadLock.
  void startWorkerLocked();
  // The sleeps of a pause, without the checks of the calling thread.
  bool pauseSlices(int generation, int ms, const std::function<bool()>& ready);

 private:
  bool refusedWait() const;
  void runWorker(int generation, WorkerThreads::Worker& worker);

  std::string name_;
  mutable std::mutex threadLock_;
  std::shared_ptr<WorkerThreads::Worker> threadAction_;  // under threadLock_
  bool enrolled_ = false;                                // under threadLock_
  std::atomic<int> actionGeneration_{0};
};

}  // namespace CLIENT_NS
