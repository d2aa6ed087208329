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

  // While one lives on a thread, seal and open there take the key as read
  // once, at their first use in it, instead of reading the key file each
  // time: a pass over a list of sealed values reads it once. Its seals draw
  // their random nonces from the system a few dozen at a time. The copy of
  // the key is wiped when the scope ends; a scope inside another changes
  // nothing.
  class KeyScope {
   public:
    KeyScope();
    ~KeyScope();
    KeyScope(const KeyScope&) = delete;
    KeyScope& operator=(const KeyScope&) = delete;

   private:
    bool outermost_;
  };
};

}  // namespace CLIENT_NS
