#pragma once
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/VideoSoundOutput.h"
#include "tools/media_fixtures/MediaFixtureNames.h"

namespace testsupport {

// A generated media file (tools/media_fixtures) by name.
inline std::string mediaFile(const char* name) { return std::string(TWINTAB_MEDIA_FIXTURES) + "/" + name; }

// Calls step every few milliseconds until done() holds or bound passes; done() at the end.
inline bool pumpUntil(const std::function<void()>& step, const std::function<bool()>& done,
                      std::chrono::milliseconds bound = std::chrono::milliseconds(3000)) {
  const auto until = std::chrono::steady_clock::now() + bound;
  while (!done() && std::chrono::steady_clock::now() < until) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  step();
  return done();
}

// A sound output that keeps what it is given: no sound device is involved.
class RecordedSound : public platform::VideoSoundOutput {
 public:
  void push(std::span<const int16_t> samples) override {
    std::lock_guard lock(mutex_);
    samples_.insert(samples_.end(), samples.begin(), samples.end());
  }
  void clear() override {
    std::lock_guard lock(mutex_);
    ++clears_;
  }
  std::vector<int16_t> samples() const {
    std::lock_guard lock(mutex_);
    return samples_;
  }
  int clears() const {
    std::lock_guard lock(mutex_);
    return clears_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<int16_t> samples_;
  int clears_ = 0;
};

}  // namespace testsupport
