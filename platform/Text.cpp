#include "platform/Text.h"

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

}  // namespace platform::text
