#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fault.h"

namespace testsupport {

// Collects the faults reported during its lifetime instead of failing the
// test, for tests that provoke one; the handler before it comes back after.
class FaultCapture {
 public:
  FaultCapture()
      : previous_(platform::Fault::setHandler([this](std::string_view text) {
          std::lock_guard lock(mutex_);
          faults_.emplace_back(text);
        })) {}
  ~FaultCapture() { platform::Fault::setHandler(std::move(previous_)); }
  FaultCapture(const FaultCapture&) = delete;
  FaultCapture& operator=(const FaultCapture&) = delete;

  std::vector<std::string> faults() const {
    std::lock_guard lock(mutex_);
    return faults_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> faults_;
  platform::Fault::Handler previous_;
};

}  // namespace testsupport
