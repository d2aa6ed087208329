#include "platform/Text.h"

#include <locale>
#include <stdexcept>

namespace platform::text {
namespace {

template <class Sep>
std::vector<std::string_view> splitBy(std::string_view s, Sep sep, size_t sepSize) {
  std::vector<std::string_view> out;
  size_t from = 0;
  for (size_t at; (at = s.find(sep, from)) != std::string_view::npos; from = at + sepSize) {
    out.push_back(s.substr(from, at - from));
  }
  out.push_back(s.substr(from));
  return out;
}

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

std::vector<std::string_view> split(std::string_view s, char sep) { return splitBy(s, sep, 1); }

std::vector<std::string_view> split(std::string_view s, std::string_view sep) {
  if (sep.empty()) return {s};
  return splitBy(s, sep, sep.size());
}

std::vector<std::string> splitCopy(std::string_view s, char sep) { return copies(split(s, sep)); }
std::vector<std::string> splitCopy(std::string_view s, std::string_view sep) { return copies(split(s, sep)); }

std::vector<std::string_view> lines(std::string_view s) {
  std::vector<std::string_view> out;
  size_t from = 0;
  while (from < s.size()) {
    const size_t at = s.find_first_of("\r\n", from);
    if (at == std::string_view::npos) {
      out.push_back(s.substr(from));
      break;
    }
    out.push_back(s.substr(from, at - from));
    from = at + (s[at] == '\r' && at + 1 < s.size() && s[at + 1] == '\n' ? 2 : 1);
  }
  return out;
}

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
    if (atEnd ? s.ends_with(w) : s.starts_with(w)) return w.size();
  }
  return 0;
}

}  // namespace

std::string_view trimWhiteSpace(std::string_view s) {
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
        const auto index = parseInt<size_t>(pattern.substr(i + 1, close - i - 1));
        if (index && *index < args.size()) {
          out += *(args.begin() + *index);
          i = close + 1;
          continue;
        }
      }
    }
    out.push_back(pattern[i++]);
  }
  return out;
}

std::string percentEncode(std::string_view s) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : s) {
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

namespace {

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
  return userCollation().compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size()) < 0;
}

}  // namespace platform::text
