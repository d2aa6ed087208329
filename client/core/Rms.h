#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The record store. Not yet built: until it is, records live in memory for
// the run only (filled in with the record store).
class Rms {
 public:
  static void saveRMS(const std::string& key, const std::vector<int8_t>& data);
  static std::optional<std::vector<int8_t>> loadRMS(const std::string& key);
  static void saveRMSInt(const std::string& key, int value);
  static int loadRMSInt(const std::string& key);
};

}  // namespace CLIENT_NS
