// Ordering names for the user under the C locale: plain byte order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Text.h"

namespace {

using platform::text::collateLess;

TEST(TextCollation, TheCLocaleOrdersByBytes) {
  // The collation is taken from the environment at its first use.
  ::setenv("LC_ALL", "C", 1);
  const struct {
    std::string a, b;
    bool less;
  } cases[] = {
      {"B", "a", true},        // upper case first
      {"a", "b", true},
      {"ab", "abc", true},     // a prefix first
      {"abc", "abc", false},   // equal: neither first
      {"z", "\xC4\x90", true},  // "Đ" after every ASCII letter
      {"", "a", true},
      {"a", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(collateLess(c.a, c.b), c.less);
  }
}

}  // namespace
