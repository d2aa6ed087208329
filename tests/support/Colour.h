#pragma once
#include <cstdint>
#include <cstdlib>

namespace testsupport {

// True when the colours 0xRRGGBB a and b differ by at most tolerance in each
// channel; anything above the low 24 bits (alpha) is ignored.
inline bool near(uint32_t a, uint32_t b, int tolerance = 3) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > tolerance) return false;
  }
  return true;
}

}  // namespace testsupport
