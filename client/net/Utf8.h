#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// UTF-8 helpers for the byte streams.
class Utf8 {
 public:
  // The bytes as UTF-8 text; every ill-formed sequence becomes U+FFFD.
  static std::string sanitize(std::span<const uint8_t> bytes);
  // UTF-16 code units of a UTF-8 text (ill-formed sequences as U+FFFD).
  static std::u16string toUtf16(std::string_view text);
};

}  // namespace CLIENT_NS
