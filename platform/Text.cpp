/*
 * Most functions here work on views: the trimming and splitting ones return string_views into the
 * caller's buffer, which must outlive them, while the copying, encoding and formatting ones return
 * owned strings. parseInt and parseFloat first pass through numberText, which takes off what the
 * policy permits; parseDecimalComma does its own stripping. Each parser then accepts a value only
 * if from_chars stops exactly at the end of the text. The to_chars and from_chars calls ignore the
 * locale, so the user's locale matters only to collateLess.
 */
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include "platform/Utf8.h"
#include <locale>
#include <stdexcept>

namespace platform::text {
namespace {

// Sep is a char or a string_view, and sepSize is how far to step past a match. It must not be 0,
// or from would stay on the same match and the loop would never end. For "a,," the loop finds
// commas at 1 and 2 and pushes "a" and "", then the push after the loop adds the last "".
template <class Sep>
std::vector<std::string_view> splitBy(std::string_view s, Sep sep, size_t sepSize) {
  std::vector<std::string_view> out;
  size_t from = 0;
  for (size_t at; (at = s.find(sep, from)) != std::string_view::npos; from = at + sepSize) {
    out.push_back(s.substr(from, at - from));
  }
  // When the text ends in a separator, from equals s.size() here; substr accepts that position and
  // gives an empty view.
  out.push_back(s.substr(from));
  return out;
}

// An iterator does not convert to a string, so the braces select vector's range constructor, which
// builds one owned string from each view.
std::vector<std::string> copies(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
}

}  // namespace

std::string_view trimStart(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  return s.substr(i);
}

std::string_view trimEnd(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && isBlank(s[e - 1])) --e;
  return s.substr(0, e);
}

std::string_view trim(std::string_view s) { return trimEnd(trimStart(s)); }

// The order matters: blanks go first, so with kLenient " +5" gives "5". Blanks after the '+' are
// kept, so "+ 5" gives " 5", which from_chars then rejects. A leading '-' is left for from_chars
// to read.
std::optional<std::string_view> numberText(std::string_view s, NumberPolicy policy) {
  if (policy.trimBlanks) s = trim(s);
  if (policy.allowPlus && !s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    // Without this, "+-5" would lose its '+' and be read as -5.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  return s;
}

std::vector<std::string_view> split(std::string_view s, char sep) { return splitBy(s, sep, 1); }

std::vector<std::string_view> split(std::string_view s, std::string_view sep) {
  // An empty separator matches at every position without moving on, so it must not reach splitBy.
  if (sep.empty()) return {s};
  return splitBy(s, sep, sep.size());
}

std::vector<std::string> splitCopy(std::string_view s, char sep) { return copies(split(s, sep)); }
std::vector<std::string> splitCopy(std::string_view s, std::string_view sep) { return copies(split(s, sep)); }

std::vector<std::string_view> lines(std::string_view s) {
  std::vector<std::string_view> out;
  size_t from = 0;
  // Testing from against the size is what keeps a final terminator from adding a line: for "a\n"
  // the first round pushes "a" and sets from to 2, and the loop ends.
  while (from < s.size()) {
    const size_t at = s.find_first_of("\r\n", from);
    if (at == std::string_view::npos) {
      out.push_back(s.substr(from));
      break;
    }
    out.push_back(s.substr(from, at - from));
    // CR LF is stepped over as one terminator. In "a\r\nb" at is 1 and from becomes 3; a step of 1
    // would leave the LF to produce an extra empty line.
    from = at + (s[at] == '\r' && at + 1 < s.size() && s[at + 1] == '\n' ? 2 : 1);
  }
  return out;
}

// With no separators at all, a non-empty text comes back as one word.
std::vector<std::string_view> words(std::string_view s, std::string_view separators) {
  std::vector<std::string_view> out;
  size_t from = 0;
  while (from < s.size()) {
    const size_t start = s.find_first_not_of(separators, from);
    if (start == std::string_view::npos) break;
    size_t end = s.find_first_of(separators, start);
    if (end == std::string_view::npos) end = s.size();
    out.push_back(s.substr(start, end - start));
    from = end;
  }
  return out;
}

// ---- Unicode white space and composite formats ----

namespace {

// The UTF-8 forms of the white-space characters beyond ASCII.
constexpr std::string_view kWideSpaces[] = {
    "\xC2\x85", "\xC2\xA0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007",
    "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

// The length of the white-space character at the start (atEnd: the end) of
// s; 0 when there is none.
size_t spaceAt(std::string_view s, bool atEnd) {
  if (s.empty()) return 0;
  if (isBlank(atEnd ? s.back() : s.front())) return 1;
  for (const auto w : kWideSpaces) {
    // Each entry is a whole UTF-8 character beginning with a lead byte, so in well-formed text a
    // suffix match cannot cut into another character.
    if (atEnd ? s.ends_with(w) : s.starts_with(w)) return w.size();
  }
  return 0;
}

}  // namespace

std::string_view trimWhiteSpace(std::string_view s) {
  // The count is in bytes, so U+3000 takes off three at once. Every round shortens s, and spaceAt
  // gives 0 for an empty view, so a text of nothing but white space ends as "".
  for (size_t n; (n = spaceAt(s, false)) > 0;) s.remove_prefix(n);
  for (size_t n; (n = spaceAt(s, true)) > 0;) s.remove_suffix(n);
  return s;
}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      const size_t close = pattern.find('}', i + 1);
      if (close != std::string_view::npos) {
        // The strict policy and the unsigned type mean that "{}", "{ 0}", "{+0}" and "{-1}" are
        // not placeholders.
        const auto index = parseInt<size_t>(pattern.substr(i + 1, close - i - 1));
        if (index && *index < args.size()) {
          // The argument goes straight to the output and is not scanned again, so a "{0}" inside
          // an argument stays as text.
          out += *(args.begin() + *index);
          i = close + 1;
          continue;
        }
      }
    }
    // Only the single character is copied when no placeholder fits, so the scan resumes right
    // after a '{'. With one argument "a", "{{0}" fails on the index "{0", copies the first brace,
    // then replaces "{0}", giving "{a".
    out.push_back(pattern[i++]);
  }
  return out;
}

std::string percentEncode(std::string_view s) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : s) {
    // A plain char may be negative for bytes from 0x80 up, and the shift below would then index
    // before the hex table. As unsigned, the two bytes of "é" become "%C3%A9".
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

// ---- Numbers shown to the player ----

namespace {

// Fixed notation up to this magnitude, then the shortest form with an
// exponent.
constexpr double kFixedBelow = 1e15;

}  // namespace

std::string formatDecimalComma(double value) {
  if (value == 0) value = 0;  // no "-0"
  char buf[64];
  // NaN and the infinities fail this comparison, so they take the general form.
  const auto format = std::fabs(value) < kFixedBelow ? std::chars_format::fixed : std::chars_format::general;
  const auto written = std::to_chars(buf, buf + sizeof buf, value, format);
  std::string out(buf, written.ptr);
  std::replace(out.begin(), out.end(), '.', ',');
  return out;
}

// The '+' is removed by hand because from_chars does not accept one. digitsAt is where the number
// proper must begin: 1 for "-1,5", 0 for "1,5". For "+-5" it is 0, where the '-' is found and
// refused.
std::optional<double> parseDecimalComma(std::string_view s) {
  s = trim(s);
  const bool plus = !s.empty() && s.front() == '+';
  if (plus) s.remove_prefix(1);
  const size_t digitsAt = !plus && !s.empty() && s.front() == '-' ? 1 : 0;
  // A digit or the comma must open the number: this keeps out "nan",
  // "inf", a second sign and an empty text.
  if (digitsAt >= s.size() || !(std::isdigit(static_cast<unsigned char>(s[digitsAt])) || s[digitsAt] == ',')) {
    return std::nullopt;
  }
  // This must come before the commas are turned into points, or "1.5" would pass as well as "1,5".
  if (s.find('.') != std::string_view::npos) return std::nullopt;
  std::string text(s);
  std::replace(text.begin(), text.end(), ',', '.');
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, value);
  // A second comma is caught by the end check: "1,2,3" becomes "1.2.3" and from_chars stops at the
  // second point. A lone "," becomes "." and fails for want of digits.
  if (ec != std::errc() || p != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// ---- Numbers in stored texts ----

std::string formatShortest(float value) {
  char buf[32];
  // With no format given, to_chars picks the shorter of plain and exponent notation, so any float
  // fits well within the buffer.
  const auto written = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, written.ptr);
}

std::optional<float> parseFloat(std::string_view text, NumberPolicy policy) {
  const auto number = numberText(text, policy);
  if (!number) return std::nullopt;
  const std::string_view s = *number;
  float value = 0;
  const char* end = s.data() + s.size();
  const auto [p, ec] = std::from_chars(s.data(), end, value, std::chars_format::general);
  // from_chars itself reads "nan" and "inf" successfully, so the finite check is what refuses
  // them.
  if (ec != std::errc() || p != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// ---- Letter case ----

char32_t foldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
  if (c < 0xC0) return c;
  // Latin-1: À to Þ, not the multiplication sign.
  if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
  // Latin Extended-A: upper even, lower odd, ...
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  // ... then upper odd, lower even.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  // The lower-case partner of U+0178 lies back in Latin-1, so the even and odd pairing used around
  // it cannot apply.
  if (c == 0x178) return 0xFF;
  // The horned O and U.
  if (c == 0x1A0 || c == 0x1AF) return c + 1;
  // Latin Extended Additional, where the Vietnamese letters with two marks are.
  if (c >= 0x1E00 && c <= 0x1EFF && c != 0x1E9E && (c < 0x1E96 || c > 0x1E9F)) return c | 1;
  return c;
}

// Both sides are folded one code point to one, so a precomposed letter does not match the same
// letter written with combining marks. An empty needle is found in every text.
bool containsIgnoreCase(std::string_view text, std::string_view needle) {
  std::u32string t = utf8::decode(text), n = utf8::decode(needle);
  for (auto& c : t) c = foldCase(c);
  for (auto& c : n) c = foldCase(c);
  return t.find(n) != std::u32string::npos;
}

// ---- Ordering texts for the user ----

namespace {

// The static is initialised once, even with several threads calling, and keeps the facet alive for
// the returned reference. Later changes to the environment are not noticed.
const std::collate<char>& userCollation() {
  static const std::locale user = [] {
    try {
      return std::locale("");
    } catch (const std::runtime_error&) {
      return std::locale::classic();  // an unknown locale name: byte order
    }
  }();
  return std::use_facet<std::collate<char>>(user);
}

}  // namespace

bool collateLess(std::string_view a, std::string_view b) {
  // Equal texts give false, as a sort comparator must. The views are passed as pointer ranges, so
  // they need no terminating null.
  return userCollation().compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size()) < 0;
}

}  // namespace platform::text
