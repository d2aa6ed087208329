/*
 * Hands out uniform random integers from one 64-bit Mersenne Twister; the next overloads go
 * through draw, which takes the lock around the shared engine.
 */
#include "client/core/MyRandom.h"

#include <limits>

#include "platform/Time.h"

namespace CLIENT_NS {

MyRandom::MyRandom() {
  // The clock alone would give both instances the same sequence when they
  // start in the same millisecond.
  std::random_device rd;
  std::seed_seq seq{static_cast<uint64_t>(platform::Time::utcMillis()), static_cast<uint64_t>(rd()),
                    static_cast<uint64_t>(rd()), static_cast<uint64_t>(reinterpret_cast<uintptr_t>(this))};
  // No lock is needed here, as no other thread can hold the object during construction.
  g_.seed(seq);
}

void MyRandom::setSeed(uint64_t seed) {
  std::lock_guard lock(mutex_);
  g_.seed(seed);
}

int64_t MyRandom::draw(int64_t low, int64_t highExclusive) {
  if (highExclusive <= low) return low;
  // The distribution includes both ends, hence the minus one: next(6) draws from 0 to 5. An empty
  // range must return earlier, since low above high is undefined here.
  std::uniform_int_distribution<int64_t> d(low, highExclusive - 1);
  std::lock_guard lock(mutex_);
  return d(g_);
}

int MyRandom::next() { return static_cast<int>(draw(0, std::numeric_limits<int>::max())); }
int MyRandom::next(int bound) { return bound <= 0 ? 0 : static_cast<int>(draw(0, bound)); }
int MyRandom::next(int low, int high) { return static_cast<int>(draw(low, high)); }

}  // namespace CLIENT_NS
