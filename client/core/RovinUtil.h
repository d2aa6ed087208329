#pragma once
// Filled in with the system helpers; for now only replace.
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class RovinUtil {
 public:
  // text with every occurrence of the plain text regex (not a pattern)
  // replaced, left to right without overlaps.
  static std::string replace(const std::string& text, const std::string& regex, const std::string& replacement) {
    if (regex.empty()) return text;
    std::string out;
    size_t from = 0;
    for (size_t at; (at = text.find(regex, from)) != std::string::npos; from = at + regex.size()) {
      out.append(text, from, at - from).append(replacement);
    }
    return out.append(text, from, std::string::npos);
  }
};

}  // namespace CLIENT_NS
