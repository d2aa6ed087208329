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

}  // namespace platform::text
