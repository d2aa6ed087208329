// The mod's settings files: whatever a settings file holds, it reads as a
// number, an on/off value, a fraction or a text (with a warning for odd
// bytes) and the trying loaders never raise. The input is a selector byte
// (fuzzinputs::Setting), a key length byte, the key, then the file's bytes.
// Saving the bytes as a text and loading it gives its decoded text back.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <system_error>

#include "client/core/Rms.h"
#include "mod/foundation/Utils.h"
#include "platform/Utf8.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/Inputs.h"

namespace {

using namespace CLIENT_NS;
using fuzzinputs::Setting;
using fuzzsupport::require;

void load(Setting kind, const std::string& key, bool isCommon) {
  switch (kind) {
    case Setting::Long:
      Utils::TryLoadDataLong(key, isCommon);
      Utils::LoadDataLong(key, isCommon);
      break;
    case Setting::Bool:
      Utils::TryLoadDataBool(key, isCommon);
      Utils::LoadDataBool(key, isCommon);
      break;
    case Setting::Double:
      Utils::TryLoadDataDouble(key, isCommon);
      Utils::LoadDataDouble(key, isCommon);
      break;
    case Setting::Text:
      Utils::TryLoadDataString(key, isCommon);
      Utils::LoadDataString(key, isCommon);
      break;
    case Setting::Count: break;
  }
}

}  // namespace

void fuzzsupport::setUpTarget() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto kind = static_cast<Setting>(data[0] % static_cast<uint8_t>(Setting::Count));
  const bool isCommon = (data[0] & 0x80) == 0;
  const size_t keyBytes = std::min<size_t>(data[1], size - 2);
  const std::string key(reinterpret_cast<const char*>(data + 2), keyBytes);
  const std::span<const uint8_t> bytes(data + 2 + keyBytes, size - 2 - keyBytes);
  if (key.empty()) return 0;

  const auto folder = isCommon ? Utils::dataPath() : Utils::modDataPath();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const auto file = folder / Rms::escapeKey(key);
  require(file.parent_path() == folder, "a settings file lies in its folder");
  {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  fuzzsupport::refusing([&] { load(kind, key, isCommon); });

  fuzzsupport::refusing([&] {
    const std::string text(bytes.begin(), bytes.end());
    Utils::SaveData(key, std::string_view(text), isCommon);
    bool malformed = false;
    require(Utils::LoadDataString(key, isCommon) == platform::utf8::decodeMarked(bytes, malformed),
            "a saved text loads back as its decoded text");
  });
  std::filesystem::remove(file, ec);
  return 0;
}
