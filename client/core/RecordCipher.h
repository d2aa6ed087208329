#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// Protection at rest of the secret records: authenticated encryption with a
// per-installation key kept in the records folder, readable only by the user.
// A sealed record is bound to its file name, so it cannot be moved to another
// record.
class RecordCipher {
 public:
  static constexpr std::string_view kKeyFileName = "records.key";

  // nullopt (with the reason in error) when the key cannot be read or made.
  static std::optional<std::vector<uint8_t>> seal(std::span<const uint8_t> plain, std::string_view fileName,
                                                  std::string& error);
  // nullopt when the key is missing or the record is not a valid sealed one.
  static std::optional<std::vector<uint8_t>> open(std::span<const uint8_t> sealed, std::string_view fileName);

  static std::filesystem::path keyFile();
};

}  // namespace CLIENT_NS
