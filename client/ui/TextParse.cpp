/*
 * Adapts the platform text helpers to the widgets' needs, returning owned strings and int counts.
 */
#include "client/ui/TextParse.h"

#include "platform/Text.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {

std::optional<int> TextParse::toInt(std::string_view s) {
  return platform::text::parseInt<int>(s, platform::text::kLenient);
}

bool TextParse::isDigits(std::string_view s) {
  // The loop alone would accept an empty text.
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string TextParse::trimStart(std::string_view s) { return std::string(platform::text::trimStart(s)); }

std::string TextParse::trim(std::string_view s) { return std::string(platform::text::trim(s)); }

// Counts after decoding: a precomposed "é" is two bytes but counts as 1.
int TextParse::length(std::string_view s) { return static_cast<int>(platform::utf8::decode(s).size()); }

}  // namespace CLIENT_NS
