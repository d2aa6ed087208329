#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The widgets' markup reading, over the shared text helpers
// (platform/Text.h): the number policy the markup uses and owned texts.
class TextParse {
 public:
  // A decimal integer, blanks around it and one leading '+' allowed
  // (platform::text::kLenient); nothing for any other text or a value
  // outside int.
  static std::optional<int> toInt(std::string_view s);
  // Whether s is one or more ASCII digits.
  static bool isDigits(std::string_view s);
  // Without leading, or leading and trailing, blanks (platform::text::isBlank).
  static std::string trimStart(std::string_view s);
  static std::string trim(std::string_view s);
  // Characters (code points) of a UTF-8 text.
  static int length(std::string_view s);
};

}  // namespace CLIENT_NS
