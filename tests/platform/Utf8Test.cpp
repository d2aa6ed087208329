/*
 * Checks that UTF-8 decoding marks bad bytes instead of failing, and that encoding and popBack
 * respect character boundaries.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace {

// A cut-off but valid beginning becomes one U+FFFD; bytes that can't begin or continue a character
// get one each.
TEST(Utf8, DecodeReplacesEachIllFormedSequence) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  const Case cases[] = {
      {"Xin chào", U"Xin chào"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},          // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"a\xE1\xBA", U"a\uFFFD"},               // cut at the end
      {"\xE1\xBAx", U"\uFFFDx"},               // cut in the middle
      {"\xF5\x80", U"\uFFFD\uFFFD"},           // above U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(platform::utf8::decode(c.bytes), c.expected) << c.bytes;
}

TEST(Utf8, EncodeRoundTripsAndPopBackTakesWholeCharacters) {
  const std::u32string text = U"ăâđ€\U0001F600z";
  std::string s = platform::utf8::encode(text);
  EXPECT_EQ(platform::utf8::decode(s), text);
  // Each pop must remove one code point whatever its length: four bytes for the emoji, one for z.
  for (size_t n = text.size(); n > 0; --n) {
    platform::utf8::popBack(s);
    EXPECT_EQ(platform::utf8::decode(s), text.substr(0, n - 1));
  }
  platform::utf8::popBack(s);
  EXPECT_TRUE(s.empty());
}

}  // namespace
