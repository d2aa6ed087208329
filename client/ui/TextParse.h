#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// Small text helpers of the widgets' markup.
class TextParse {
 public:
  // A decimal integer with an optional sign, blanks around it allowed;
  // nothing for any other text or a value outside int.
  static std::optional<int> toInt(std::string_view s);
  // Whether s is one or more ASCII digits.
  static bool isDigits(std::string_view s);
  static std::string trimStart(std::string_view s);
  static std::string trim(std::string_view s);
  // Characters (code points) of a UTF-8 text.
  static int length(std::string_view s);
};

}  // namespace CLIENT_NS
