#pragma once
// Not yet built: the record store. Only what start-up calls.
#include <functional>
#include <string>
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Rms {
 public:
  static int loadRMSInt(const std::string&) { return -1; }
  static void saveRMSInt(const std::string&, int) {}
  static void update() {}
  static void clearAll() {}
  static void clearAssetCache() {}
  static void clearAllExcept(const std::function<bool(std::string_view)>&) {}
};

}  // namespace CLIENT_NS
