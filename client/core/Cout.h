#pragma once
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The client's log calls. Only LogError reaches the platform's error log; the
// other prints are silent.
class Cout {
 public:
  static void LogError(std::string_view str);
  static void println(std::string_view) {}
  static void Log(std::string_view) {}
  static void LogError2(std::string_view) {}
  static void LogError3(std::string_view) {}
  static void LogWarning(std::string_view) {}
};

}  // namespace CLIENT_NS
