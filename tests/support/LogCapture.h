/*
 * Copies each platform log line into a list while it lives. One mutex guards the list, as worker
 * threads may log while the test reads.
 */
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace testsupport {

// Collects platform log lines for its lifetime.
class LogCapture {
 public:
  struct Line {
    platform::Log::Level level;
    std::string text;
  };
  LogCapture() {
    // The sink keeps this pointer, so the destructor must take it out again; it leaves an empty
    // sink, not the one before.
    platform::Log::setSink([this](platform::Log::Level l, std::string_view t) {
      std::lock_guard lock(mutex_);
      lines_.push_back({l, std::string(t)});
    });
  }
  ~LogCapture() { platform::Log::setSink({}); }
  std::vector<Line> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // The needle must lie within one line's text.
  bool contains(const std::string& needle) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_) {
      if (l.text.find(needle) != std::string::npos) return true;
    }
    return false;
  }
  std::string all() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (const auto& l : lines_) out += l.text + "\n";
    return out;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace testsupport
