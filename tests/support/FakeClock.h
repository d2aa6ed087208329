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
  int64_t steadyMillis() override { return steady_; }
  void advance(int64_t ms) {
    utc_ += ms;
    steady_ += ms;
  }
  void setUtc(int64_t utc) { utc_ = utc; }

 private:
  std::atomic<int64_t> utc_;
  std::atomic<int64_t> steady_;
};

}  // namespace testsupport
