/*
 * Turns UTF-8 bytes into clean UTF-8 or UTF-16 by way of the platform decoder.
 */
#include "client/net/Utf8.h"

#include "platform/Utf8.h"

namespace CLIENT_NS {

std::string Utf8::sanitize(std::span<const uint8_t> bytes) { return platform::utf8::sanitize(bytes); }

std::u16string Utf8::toUtf16(std::string_view text) {
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < bytes.size()) {
    const char32_t cp = platform::utf8::decodeOne(bytes, i);
    if (cp >= 0x10000) {
      // Code points above U+FFFF become a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D and
      // 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

}  // namespace CLIENT_NS
