#pragma once
#include <atomic>
#include <cstdint>

#include "platform/Time.h"

namespace testsupport {

// A clock the test moves by hand; installed for its lifetime.
class FakeClock final : public platform::Clock {
 public:
  explicit FakeClock(int64_t utc = 1'700'000'000'000, int64_t steady = 5'000'000) : utc_(utc), steady_(steady) {
    platform::Time::setClock(this);
  }
  ~FakeClock() override { platform::Time::setClock(nullptr); }
  int64_t utcMillis() override { return utc_; }
  int64_t steadyMillis() override {
    ++steadyReads_;
    return steady_;
  }
  void advance(int64_t ms) {
    utc_ += ms;
    steady_ += ms;
  }
  void setUtc(int64_t utc) { utc_ = utc; }
  // How often the code under test has looked at the steady time: a waiter
  // that looked twice after an advance saw it and went on waiting.
  int steadyReads() const { return steadyReads_; }

 private:
  std::atomic<int64_t> utc_;
  std::atomic<int64_t> steady_;
  std::atomic<int> steadyReads_{0};
};

}  // namespace testsupport
