#pragma once
#include <charconv>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text helpers every part of the program shares: blanks, splitting and
// whole numbers. Each caller picks its number policy explicitly.
namespace platform::text {

// ASCII white space: space, tab, CR, LF, VT, FF.
constexpr bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimStart(std::string_view s);
std::string_view trimEnd(std::string_view s);
std::string_view trim(std::string_view s);

// Every piece between separators, empty ones included: "a,,b" gives
// {"a", "", "b"}, "" gives {""}. An empty separator gives the whole text.
std::vector<std::string_view> split(std::string_view s, char sep);
std::vector<std::string_view> split(std::string_view s, std::string_view sep);
// The same pieces as owned strings.
std::vector<std::string> splitCopy(std::string_view s, char sep);
std::vector<std::string> splitCopy(std::string_view s, std::string_view sep);

// ---- lines and words
// The lines of a text as a line reader gives them: ended by "\n", "\r\n" or
// "\r", terminators dropped; a final terminator starts no further line, so
// "" gives none and "a\n\nb" gives {"a", "", "b"}.
std::vector<std::string_view> lines(std::string_view s);
// The pieces between any of the separators, empty ones dropped:
// words(" 1\t 2 ", " \t") gives {"1", "2"}.
std::vector<std::string_view> words(std::string_view s, std::string_view separators);

// s for a query value of a web address: every byte but the unreserved
// letters, digits and "-._~" as %XX.
std::string percentEncode(std::string_view s);

// How a whole decimal number may be written. By default the digits (with an
// optional '-') must fill the text exactly.
struct NumberPolicy {
  bool trimBlanks = false;  // blanks around the number are ignored
  bool allowPlus = false;   // one leading '+' is accepted
};
inline constexpr NumberPolicy kStrict{};
inline constexpr NumberPolicy kLenient{true, true};
// A number the player types into a prompt: one leading '+', no blanks.
inline constexpr NumberPolicy kTyped{false, true};

// The number's own text once the policy's blanks and '+' are taken off;
// nothing when that leaves no text or a second sign.
std::optional<std::string_view> numberText(std::string_view s, NumberPolicy policy);

// The whole number the text holds, or nothing: an empty text, stray
// characters, or a value outside T.
template <std::integral T>
std::optional<T> parseInt(std::string_view text, NumberPolicy policy = kStrict) {
  const auto number = numberText(text, policy);
  if (!number) return std::nullopt;
  const std::string_view s = *number;
  T value{};
  const char* end = s.data() + s.size();
  const auto [p, ec] = std::from_chars(s.data(), end, value);
  if (ec != std::errc() || p != end) return std::nullopt;
  return value;
}

// ---- Unicode white space and composite formats ----

// Trims every white-space character at both ends, the Unicode ones too
// (U+0085, U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F,
// U+3000) as well as the ASCII blanks; s is UTF-8.
std::string_view trimWhiteSpace(std::string_view s);

// pattern with every "{i}" replaced by args[i]; a placeholder without an
// argument stays as written.
std::string format(std::string_view pattern, std::initializer_list<std::string_view> args);

// ---- Numbers shown to the player ----
// One format whatever the machine's locale: a decimal comma, no digit
// grouping.

// value in its shortest form that reads back the same, "," before the
// fraction: 1.5 gives "1,5", 60 gives "60", -2147483648 gives "-2147483648".
// Magnitudes of 1e15 and more take an exponent ("1e+20").
std::string formatDecimalComma(double value);
// The finite number the whole text holds in that format (blanks around it
// ignored; a sign, digits, "," and a fraction, an exponent), or nothing:
// stray characters or a '.', no digits, "nan", "inf", or a value beyond a
// double's range.
std::optional<double> parseDecimalComma(std::string_view s);

// ---- Numbers in stored texts ----
// A decimal point whatever the machine's locale.

// The shortest form that reads back as the same float: 1 gives "1", 1.2f
// "1.2", 0.25f "0.25".
std::string formatShortest(float value);
// The finite float the whole text holds with a decimal point (a leading
// '-', an exponent; blanks and a leading '+' as policy allows), or nothing:
// stray characters, a decimal comma, "nan", "inf", or a value beyond a
// float's range.
std::optional<float> parseFloat(std::string_view s, NumberPolicy policy = kStrict);

// ---- Letter case ----

// The lower-case letter of c for the Latin letters (ASCII, Latin-1,
// Latin Extended-A and Additional, and the horned O and U), so that
// Vietnamese text compares without regard to case; c itself otherwise.
char32_t foldCase(char32_t c);
// Whether needle occurs in text, code point by code point with foldCase;
// both are UTF-8 (ill-formed bytes compare as the replacement character).
bool containsIgnoreCase(std::string_view text, std::string_view needle);

// ---- ordering texts for the user ----

// Whether a sorts before b in the collation of the user's locale (taken
// from the environment once); byte order under the C locale, or when the
// environment names a locale the system does not have.
bool collateLess(std::string_view a, std::string_view b);

}  // namespace platform::text
