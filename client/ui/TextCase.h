#pragma once
#include <string>
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// Letter case of the client's texts: ASCII and the Latin letters of the
// Vietnamese alphabet (Latin-1, Latin Extended-A and B, Latin Extended
// Additional). Other characters are left as they are.
class TextCase {
 public:
  static char32_t toLower(char32_t c);
  static char32_t toUpper(char32_t c);
  static std::string toLower(std::string_view text);
  // Whether text contains part, ignoring case.
  static bool containsIgnoreCase(std::string_view text, std::string_view part);
};

}  // namespace CLIENT_NS
