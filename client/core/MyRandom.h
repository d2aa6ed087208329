#pragma once
#include <cstdint>
#include <mutex>
#include <random>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// A random generator, seeded from the clock unless a seed is given. Safe to
// share between threads.
class MyRandom {
 public:
  MyRandom();
  explicit MyRandom(uint64_t seed) : g_(seed) {}
  void setSeed(uint64_t seed);
  int next();                   // uniform in [0, 2147483647)
  int next(int bound);          // uniform in [0, bound); 0 when bound <= 0
  int next(int low, int high);  // uniform in [low, high); low when high <= low

 private:
  int64_t draw(int64_t low, int64_t highExclusive);
  std::mutex mutex_;
  std::mt19937_64 g_;
};

}  // namespace CLIENT_NS
