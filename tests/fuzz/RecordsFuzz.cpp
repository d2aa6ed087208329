// The record store's files: whatever a record file holds, reading it as
// bytes, text or number and opening a sealed one only refuses or reads it.
// The input is a selector byte (a key of fuzzinputs::kRecordKeys) and the
// file's bytes; its first bytes also name a key of their own. Saving the
// bytes under the key and loading them gives them back, sealed or not.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/RecordCipher.h"
#include "client/core/Rms.h"
#include "platform/Utf8.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/Inputs.h"

namespace {

using namespace CLIENT_NS;
using fuzzsupport::require;

constexpr size_t kMaxText = 32767;  // longest text record
constexpr size_t kOwnKeyBytes = 12;

void writeFile(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A key's file stays a plain name inside the records folder.
void checkFileName(std::string_view key) {
  const std::string name = Rms::fileName(key);
  require(!name.empty() && name.front() != '.', "a record file name does not start with a dot");
  require(name.find('/') == std::string::npos && name.find('\0') == std::string::npos,
          "a record file name holds no path separator or NUL");
}

void readAsFound(std::string_view key, std::span<const uint8_t> bytes) {
  const std::string name = Rms::fileName(key);
  writeFile(Rms::GetiPhoneDocumentsPath() / name, bytes);
  const auto loaded = Rms::loadRMS(key);
  if (!Rms::isProtected(key)) {
    require(loaded && loaded->size() == bytes.size() &&
                std::equal(loaded->begin(), loaded->end(), bytes.begin(),
                           [](int8_t a, uint8_t b) { return static_cast<uint8_t>(a) == b; }),
            "a plain record loads as its file's bytes");
  }
  Rms::loadRMSString(key);
  Rms::loadRMSInt(key);
  RecordCipher::open(bytes, name);
}

void roundTrip(std::string_view key, std::span<const uint8_t> bytes) {
  const auto data = fuzzsupport::signedBytes(bytes);
  Rms::saveRMS(key, data);
  require(Rms::loadRMS(key) == data, "a saved record loads back unchanged");
  if (bytes.size() > kMaxText) return;
  const std::string text(bytes.begin(), bytes.end());
  Rms::saveRMSString(key, text);
  require(Rms::loadRMSString(key) == platform::utf8::sanitize(bytes), "a saved text loads back as its valid UTF-8");
}

}  // namespace

void fuzzsupport::setUpTarget() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view key = fuzzinputs::kRecordKeys[data[0] % fuzzinputs::kRecordKeys.size()];
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  const std::string ownKey(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(std::min(bytes.size(), kOwnKeyBytes)));
  checkFileName(key);
  checkFileName(ownKey);
  fuzzsupport::refusing([&] {
    readAsFound(key, bytes);
    roundTrip(key, bytes);
    roundTrip(ownKey, bytes);
  });
  Rms::DeleteStorage(key);
  Rms::DeleteStorage(ownKey);
  return 0;
}
