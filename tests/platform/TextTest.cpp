/*
 * Pins down the edge cases of the text helpers: trimming, splitting, reading and writing numbers,
 * filling placeholders, percent encoding and caseless search. The helpers are called directly on
 * literals, with no fixture and no state carried between tests. Number readers report bad or
 * overflowing input as nullopt, so a failed read can't be mistaken for a 0. Where a helper has
 * many cases, a table pairs each input with its result and one loop checks them.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace text = platform::text;

TEST(TextTest, TrimTakesOnlyAsciiBlanksFromTheEnds) {
  EXPECT_EQ(text::trim(" \t a b \r\n"), "a b");
  // Vertical tab and form feed count as blanks too, and a text of blanks alone trims to nothing.
  EXPECT_EQ(text::trim(" \v\f "), "");
  EXPECT_EQ(text::trimStart("  x  "), "x  ");
  EXPECT_EQ(text::trimEnd("  x  "), "  x");
  // A non-breaking space (UTF-8 C2 A0) is text, not a blank.
  EXPECT_EQ(text::trim("\xC2\xA0x"), "\xC2\xA0x");
}

TEST(TextTest, SplitKeepsEveryPieceEmptyOnesIncluded) {
  using V = std::vector<std::string_view>;
  // The pieces number one more than the separators: three commas give four pieces, the last one
  // empty. By the same rule an empty text is one empty piece.
  EXPECT_EQ(text::split("a,,b,", ','), (V{"a", "", "b", ""}));
  EXPECT_EQ(text::split("", ','), (V{""}));
  // The two-character separator matches only as a whole, so the single bar stays in the text. An
  // empty separator splits nothing.
  EXPECT_EQ(text::split("a||b|c", "||"), (V{"a", "b|c"}));
  EXPECT_EQ(text::split("abc", ""), (V{"abc"}));
  // split returns views into its input, which must outlive them; splitCopy returns strings of its
  // own.
  EXPECT_EQ(text::splitCopy("1:2", ':'), (std::vector<std::string>{"1", "2"}));
}

TEST(TextTest, LinesEndAtAnyLineBreakAndWordsDropEmptyPieces) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(text::lines(""), V{});
  EXPECT_EQ(text::lines("a"), (V{"a"}));
  EXPECT_EQ(text::lines("a\n"), (V{"a"})) << "a final break starts no line";
  EXPECT_EQ(text::lines("a\n\nb"), (V{"a", "", "b"}));
  // A carriage return with its line feed is one break, yet each also ends a line alone. The last
  // pair ends an empty fourth line.
  EXPECT_EQ(text::lines("a\r\nb\rc\n\r\n"), (V{"a", "b", "c", ""}));
  EXPECT_EQ(text::lines("\n"), (V{""}));
  // Each character of the second argument separates on its own, unlike split, where the string is
  // one separator.
  EXPECT_EQ(text::words(" 1\t 2  3 ", " \t"), (V{"1", "2", "3"}));
  EXPECT_EQ(text::words(" \t ", " \t"), V{});
  EXPECT_EQ(text::words("a|b", " "), (V{"a|b"}));
}

TEST(TextTest, ParseIntFollowsItsPolicy) {
  struct Case {
    const char* in;
    text::NumberPolicy policy;
    std::optional<int> want;
  };
  // Strict takes digits with an optional minus and nothing else. Lenient also drops blanks at the
  // ends and one leading plus, but never a blank between digits or a second sign. One past the
  // type's range gives nullopt under strict.
  const Case cases[] = {
      {"42", text::kStrict, 42},
      {"-7", text::kStrict, -7},
      {"", text::kStrict, std::nullopt},
      {" 42", text::kStrict, std::nullopt},
      {"+42", text::kStrict, std::nullopt},
      {"4 2", text::kLenient, std::nullopt},
      {" +42\t", text::kLenient, 42},
      {" -42 ", text::kLenient, -42},
      {"+", text::kLenient, std::nullopt},
      {"++1", text::kLenient, std::nullopt},
      {"+-1", text::kLenient, std::nullopt},
      {"   ", text::kLenient, std::nullopt},
      {"12x", text::kLenient, std::nullopt},
      {"2147483647", text::kStrict, 2147483647},
      {"2147483648", text::kStrict, std::nullopt},
      {"-2147483648", text::kStrict, INT32_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::parseInt<int>(c.in, c.policy), c.want) << '"' << c.in << '"';
  }
  // The range is that of the type asked for: 40000 exceeds 32767 and is refused, not wrapped to
  // -25536.
  EXPECT_EQ(text::parseInt<int16_t>("40000"), std::nullopt);
  EXPECT_EQ(text::parseInt<int16_t>("-32768"), int16_t{-32768});
  EXPECT_EQ(text::parseInt<int64_t>("9000000000"), int64_t{9000000000});
}

TEST(TextTest, TrimWhiteSpaceTakesUnicodeSpacesTooButNothingElse) {
  EXPECT_EQ(text::trimWhiteSpace(" \t\xC2\xA0x y\xE3\x80\x80\xE2\x80\xA8\r\n"), "x y");
  EXPECT_EQ(text::trimWhiteSpace("\xE2\x80\x8A\xC2\x85"), "");
  EXPECT_EQ(text::trimWhiteSpace(""), "");
  // A zero-width space and a lone lead byte are not white space.
  EXPECT_EQ(text::trimWhiteSpace("\xE2\x80\x8Bx"), "\xE2\x80\x8Bx");
  // The same byte starts the non-breaking space removed above; it goes only as part of a complete
  // sequence.
  EXPECT_EQ(text::trimWhiteSpace("x\xC2"), "x\xC2");
}

TEST(TextTest, FormatFillsNumberedPlaceholders) {
  EXPECT_EQ(text::format("from {0} to {1}!", {"0", "127"}), "from 0 to 127!");
  EXPECT_EQ(text::format("{1}{0}{1}", {"a", "b"}), "bab");
  // A placeholder without its argument, or no placeholder at all, stays.
  EXPECT_EQ(text::format("{2} {x} {", {"a"}), "{2} {x} {");
  // Only a bare number between braces is a placeholder; one with a format suffix stays as written,
  // even though argument 0 exists.
  EXPECT_EQ(text::format("{0:F2}", {"a"}), "{0:F2}");
}

TEST(TextTest, PercentEncodeLeavesOnlyTheUnreservedCharacters) {
  EXPECT_EQ(text::percentEncode("abc-XYZ_0.9~"), "abc-XYZ_0.9~");
  EXPECT_EQ(text::percentEncode("a b&c=d?e#f"), "a%20b%26c%3Dd%3Fe%23f");
  EXPECT_EQ(text::percentEncode("Đ"), "%C4%90") << "each byte of a UTF-8 character";
  EXPECT_EQ(text::percentEncode(""), "");
}

TEST(TextTest, DecimalCommaNumbersReadBackAsWritten) {
  struct Case {
    double value;
    const char* shown;
  };
  // Negative zero is shown without its sign and still passes the read back, as 0.0 == -0.0.
  for (const auto& c : {Case{1.5, "1,5"}, Case{60, "60"}, Case{0.1, "0,1"}, Case{-0.0, "0"},
                        Case{-2147483648.0, "-2147483648"}, Case{1234567.25, "1234567,25"}, Case{1e20, "1e+20"}}) {
    EXPECT_EQ(text::formatDecimalComma(c.value), c.shown);
    EXPECT_EQ(text::parseDecimalComma(c.shown), c.value) << c.shown;
  }
  struct Read {
    const char* in;
    std::optional<double> want;
  };
  // The comma is the only decimal mark and may occur once, so a dot or a grouped number is
  // refused. Exponents are read: -1,5e2 is -1.5 * 100 = -150. Names for non-finite values,
  // overflow, hex and trailing letters are refused.
  for (const auto& r : {Read{" +2,5 ", 2.5}, Read{",5", 0.5}, Read{"-1,5e2", -150}, Read{"2.5", std::nullopt},
                        Read{"1,000,5", std::nullopt}, Read{"", std::nullopt}, Read{"-", std::nullopt},
                        Read{"+-1", std::nullopt},
                        Read{"nan", std::nullopt}, Read{"-inf", std::nullopt},
                        Read{"1e999", std::nullopt}, Read{"5abc", std::nullopt}, Read{"0x10", std::nullopt}}) {
    EXPECT_EQ(text::parseDecimalComma(r.in), r.want) << '"' << r.in << '"';
  }
}

TEST(TextTest, ContainsIgnoreCaseFoldsVietnameseLettersAndNothingElse) {
  struct Case {
    const char* text;
    const char* needle;
    bool found;
  };
  for (const Case& c : {Case{"Viên CAPSULE", "capsule", true}, Case{"Bông Tai Cấp 2", "bông tai", true},
                        Case{"GĂNG THẦN", "thần", true}, Case{"Giày HỦY DIỆT", "hủy diệt", true},
                        Case{"ĐÁ ĐỎ", "đá đỏ", true}, Case{"ƯỚC ƠI", "ước ơi", true},
                        // Another mark is another letter.
                        Case{"Giày huỷ diệt", "hủy diệt", false}, Case{"Thân", "thần", false},
                        Case{"abc", "", true}, Case{"", "a", false}, Case{"x\xFFy", "X\xFFY", true}}) {
    EXPECT_EQ(platform::text::containsIgnoreCase(c.text, c.needle), c.found) << c.text << " / " << c.needle;
  }
  // It sits among the Latin-1 capitals, which fold by adding 0x20; doing that here would turn it
  // into the division sign, 0xF7.
  EXPECT_EQ(platform::text::foldCase(0xD7), 0xD7u) << "the multiplication sign has no case";
  // This capital lies outside that block and folds downwards, so the fixed offset can't serve it.
  EXPECT_EQ(platform::text::foldCase(0x178), 0xFFu);
  EXPECT_EQ(platform::text::foldCase(U'1'), U'1');
}
