#include "client/core/Rms.h"

#include <map>
#include <mutex>

namespace CLIENT_NS {
namespace {
std::mutex storeMutex;
std::map<std::string, std::vector<int8_t>>& store() {
  static std::map<std::string, std::vector<int8_t>> records;
  return records;
}
}  // namespace

void Rms::saveRMS(const std::string& key, const std::vector<int8_t>& data) {
  std::lock_guard lock(storeMutex);
  store()[key] = data;
}

std::optional<std::vector<int8_t>> Rms::loadRMS(const std::string& key) {
  std::lock_guard lock(storeMutex);
  const auto it = store().find(key);
  if (it == store().end()) return std::nullopt;
  return it->second;
}

void Rms::saveRMSInt(const std::string& key, int value) { saveRMS(key, {static_cast<int8_t>(value)}); }

int Rms::loadRMSInt(const std::string& key) {
  const auto data = loadRMS(key);
  if (!data || data->empty()) return -1;
  return (*data)[0];
}

}  // namespace CLIENT_NS
