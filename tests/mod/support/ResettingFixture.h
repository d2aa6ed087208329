#pragma once
// A started first instance with recorded requests (CommandFixture) whose
// feature state the test puts back to its start by clean(), once the
// instance is up and again before it goes.
#include <cstdint>
#include <vector>

#include "tests/mod/support/CommandFixture.h"

namespace modtest {

class ResettingFixture : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    if (HasFatalFailure()) return;
    clean();
  }
  void TearDown() override {
    clean();
    CommandFixture::TearDown();
  }
  virtual void clean() = 0;

  // The 32-bit whole number of a request's payload at byte at, first byte
  // highest.
  static int32_t int32At(const std::vector<int8_t>& d, size_t at = 0) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(d.at(at + i));
    return static_cast<int32_t>(v);
  }
};

}  // namespace modtest
