#pragma once
#include <mutex>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// A worker's hold of the instance's world lock for one step of its work.
// The lock is recursive and cannot tell whether the calling thread holds it,
// so the guard counts its own holds per thread: calls that wait for the main
// thread (a worker's waits, record-store calls) refuse to wait inside one.
// The engine's own holds on the main thread are not counted; those calls
// refuse the main thread anyway.
class WorldLock {
 public:
  WorldLock() : lock_(worldLock()) { ++holds_; }
  ~WorldLock() { --holds_; }
  WorldLock(const WorldLock&) = delete;
  WorldLock& operator=(const WorldLock&) = delete;

  static bool heldByThisThread() { return holds_ > 0; }

 private:
  std::lock_guard<std::recursive_mutex> lock_;
  static inline thread_local int holds_ = 0;
};

}  // namespace CLIENT_NS
