// Utils: the mod's folders, the platform checks and the settings files.
#include <unistd.h>

#include <atomic>
#include <bit>
#include <nlohmann/json.hpp>

#include "client/core/Rms.h"
#include "mod/foundation/Utils.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {

nlohmann::json Utils::server;
nlohmann::json Utils::sizeData;
// Seeded with one random_device value at static initialisation. A std::mt19937 does no locking, so
// threads that share it must take turns.
std::mt19937 Utils::random{std::random_device{}()};

namespace {

using Bytes = std::vector<uint8_t>;

// An int64_t and a double both take 8 bytes, so a file does not tell which of the two wrote it.
constexpr size_t kNumberSize = 8;

#if defined(__linux__)
constexpr bool kLinuxBuild = true;
#else
constexpr bool kLinuxBuild = false;
#endif
#if defined(_WIN32)
constexpr bool kWindowsBuild = true;
#else
constexpr bool kWindowsBuild = false;
#endif

// Logs before it throws, so code that catches the GameError can drop it silently.
[[noreturn]] void fail(const std::string& text) {
  platform::Log::error(text);
  throw GameError(text);
}

void warnGarbage(std::string_view name, const std::string& what) {
  platform::Log::warning("settings file " + std::string(name) + ": " + what);
}

// One name saved with both values of isCommon makes two independent files, so a setting has to be
// loaded with the flag it was saved with.
std::filesystem::path folderOf(bool isCommon) { return isCommon ? Utils::dataPath() : Utils::modDataPath(); }

// An empty key raises here, before any folder or file is touched.
std::string fileOf(std::string_view name) {
  if (name.empty()) fail("settings: a key must not be empty");
  return Rms::escapeKey(name);
}

void save(std::string_view name, bool isCommon, std::span<const uint8_t> bytes) {
  // Shared by all threads; each save takes its own number from the atomic increment. With the
  // escaped name zoom, process 41, tab 2 and count 0 the temporary is .zoom.41.2.0.tmp.
  static std::atomic<unsigned> saves{0};
  const std::string file = fileOf(name);
  const auto folder = folderOf(isCommon);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) fail("settings: cannot save " + std::string(name) + ": " + ec.message());
  // No escaped key begins with ".", so the temporary never stands for a key;
  // the tab and the count keep concurrent saves apart.
  const auto temp = folder / ("." + file + "." + std::to_string(::getpid()) + "." + std::to_string(kTabIndex) + "." +
                              std::to_string(saves++) + ".tmp");
  if (!platform::files::replace(folder / file, temp, bytes, ec)) {
    fail("settings: cannot save " + std::string(name) + ": " + ec.message());
  }
}

// The save for callers that go on: the failure was logged by save.
bool trySave(std::string_view name, bool isCommon, std::span<const uint8_t> bytes) {
  // Only GameError becomes false; any other exception, such as std::bad_alloc, still reaches the
  // caller.
  try {
    save(name, isCommon, bytes);
    return true;
  } catch (const GameError&) {
    return false;
  }
}

// A view of the caller's characters, not a copy, so it must not outlive data. No length or
// terminator is added.
std::span<const uint8_t> textBytes(std::string_view data) {
  return {reinterpret_cast<const uint8_t*>(data.data()), data.size()};
}

// The file's bytes; nothing when there is none.
std::optional<Bytes> read(std::string_view name, bool isCommon) {
  const std::string file = fileOf(name);
  std::error_code ec;
  auto bytes = platform::files::readAll(folderOf(isCommon) / file, ec);
  if (bytes) return bytes;
  // Only a missing file counts as no value. Any other error raises, so that an unreadable setting
  // is not taken for one never saved.
  if (ec == std::errc::no_such_file_or_directory) return std::nullopt;
  fail("settings: cannot read " + std::string(name) + ": " + ec.message());
}

// Shifts instead of copying memory, so the file is the same whatever the machine's byte order. 258
// gives the bytes 2, 1 and six zeros.
Bytes littleEndian(uint64_t bits) {
  Bytes out(kNumberSize);
  for (size_t i = 0; i < kNumberSize; ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
  return out;
}

// The first 8 bytes, least significant first; 0 when there are fewer.
uint64_t numberBits(std::string_view name, const Bytes& bytes) {
  if (bytes.size() != kNumberSize) {
    warnGarbage(name, std::to_string(bytes.size()) + " bytes where a number takes 8; " +
                          (bytes.size() < kNumberSize ? "read as 0" : "the first 8 are read"));
  }
  if (bytes.size() < kNumberSize) return 0;
  uint64_t bits = 0;
  // The cast comes before the shift because a plain byte would be promoted to int, too narrow for
  // shifts up to 56. Bytes 2 and 1 followed by zeros give 2 + 256 = 258.
  for (size_t i = 0; i < kNumberSize; ++i) bits |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  return bits;
}

// The first byte alone decides: 1 is on, while 0, 2 or an empty file is off. A longer file that
// starts with 1 is warned about and still reads as on.
bool flagOf(std::string_view name, const Bytes& bytes) {
  if (bytes.size() != 1 || bytes[0] > 1) {
    warnGarbage(name, bytes.size() == 1 ? "the byte " + std::to_string(bytes[0]) + " is no on/off value; read as off"
                                        : std::to_string(bytes.size()) + " bytes where an on/off value takes 1");
  }
  return !bytes.empty() && bytes[0] == 1;
}

std::string textOf(std::string_view name, const Bytes& bytes) {
  bool malformed = false;
  std::string text = platform::utf8::decodeMarked(bytes, malformed);
  if (malformed) warnGarbage(name, "ill-formed text; the bad bytes read as U+FFFD");
  return text;
}

int64_t longOf(std::string_view name, const Bytes& b) { return std::bit_cast<int64_t>(numberBits(name, b)); }
double doubleOf(std::string_view name, const Bytes& b) { return std::bit_cast<double>(numberBits(name, b)); }

// The missing value stands in only for an absent file; a damaged one goes to decode, which picks
// its own fallback. A GameError from read passes through to the caller.
template <class T, class Decode>
T load(std::string_view name, bool isCommon, T missing, Decode decode) {
  const auto bytes = read(name, isCommon);
  return bytes ? decode(name, *bytes) : missing;
}

// Nothing means either no file or a failed read. A number file of 3 bytes still gives a value, 0,
// because the decoders warn about a wrong size and do not raise.
template <class T, class Decode>
std::optional<T> tryLoad(std::string_view name, bool isCommon, Decode decode) {
  try {
    const auto bytes = read(name, isCommon);
    if (!bytes) return std::nullopt;
    return decode(name, *bytes);
  } catch (const GameError&) {
    return std::nullopt;  // logged by read
  }
}

}  // namespace

std::filesystem::path Utils::PersistentDataPath() { return Rms::GetiPhoneDocumentsPath(); }

// Decides where dataPath and the files in it live; modDataPath does not pass through here and
// stays under the persistent folder on every platform.
std::filesystem::path Utils::GetRootDataPath() {
  return IsMobile() || IsEditor() ? PersistentDataPath() : Rms::dataFolder();
}

std::filesystem::path Utils::dataPath() { return GetRootDataPath() / "CommonModData"; }
std::filesystem::path Utils::PathAutoChat() { return dataPath() / "autochat.txt"; }
std::filesystem::path Utils::PathChatCommand() { return dataPath() / "chatCommands.json"; }
std::filesystem::path Utils::PathChatHistory() { return dataPath() / "chat.txt"; }
std::filesystem::path Utils::PathHotkeyCommand() { return dataPath() / "hotkeyCommands.json"; }
std::filesystem::path Utils::modDataPath() { return PersistentDataPath() / "ModData"; }

bool Utils::IsAndroidBuild() { return platform::Application::device() == platform::Application::Device::Android; }

// __linux__ is also defined when building for Android, so the build flag alone would count a phone
// as Linux.
bool Utils::IsLinuxBuild() { return kLinuxBuild && !IsMobile(); }
bool Utils::IsWindowsBuild() { return kWindowsBuild && !IsMobile(); }
bool Utils::IsEditor() { return platform::Application::isEditor(); }

bool Utils::IsMobile() {
  const auto d = platform::Application::device();
  return d == platform::Application::Device::Android || d == platform::Application::Device::IPhone;
}

bool Utils::IsPC() { return !IsMobile(); }

// The cast to unsigned keeps the bits, so -1 is stored as eight bytes of 255 and reads back as -1.
void Utils::SaveData(std::string_view name, int64_t value, bool isCommon) {
  save(name, isCommon, littleEndian(std::bit_cast<uint64_t>(value)));
}

void Utils::SaveData(std::string_view name, bool status, bool isCommon) {
  const uint8_t b = status ? 1 : 0;
  save(name, isCommon, std::span<const uint8_t>(&b, 1));
}

void Utils::SaveData(std::string_view name, double value, bool isCommon) {
  save(name, isCommon, littleEndian(std::bit_cast<uint64_t>(value)));
}

void Utils::SaveData(std::string_view name, std::string_view data, bool isCommon) {
  save(name, isCommon, textBytes(data));
}

bool Utils::TrySaveData(std::string_view name, int64_t value, bool isCommon) {
  return trySave(name, isCommon, littleEndian(std::bit_cast<uint64_t>(value)));
}

bool Utils::TrySaveData(std::string_view name, bool status, bool isCommon) {
  const uint8_t b = status ? 1 : 0;
  return trySave(name, isCommon, std::span<const uint8_t>(&b, 1));
}

bool Utils::TrySaveData(std::string_view name, double value, bool isCommon) {
  return trySave(name, isCommon, littleEndian(std::bit_cast<uint64_t>(value)));
}

bool Utils::TrySaveData(std::string_view name, std::string_view data, bool isCommon) {
  return trySave(name, isCommon, textBytes(data));
}

// Gives 0 for a missing file, the same as for a saved 0; TryLoadDataLong tells the two apart.
int64_t Utils::LoadDataLong(std::string_view name, bool isCommon) { return load<int64_t>(name, isCommon, 0, longOf); }
bool Utils::LoadDataBool(std::string_view name, bool isCommon) { return load<bool>(name, isCommon, false, flagOf); }
double Utils::LoadDataDouble(std::string_view name, bool isCommon) {
  return load<double>(name, isCommon, 0.0, doubleOf);
}
std::string Utils::LoadDataString(std::string_view name, bool isCommon) {
  return load<std::string>(name, isCommon, {}, textOf);
}

std::optional<int64_t> Utils::TryLoadDataLong(std::string_view name, bool isCommon) {
  return tryLoad<int64_t>(name, isCommon, longOf);
}
std::optional<bool> Utils::TryLoadDataBool(std::string_view name, bool isCommon) {
  return tryLoad<bool>(name, isCommon, flagOf);
}
std::optional<double> Utils::TryLoadDataDouble(std::string_view name, bool isCommon) {
  return tryLoad<double>(name, isCommon, doubleOf);
}
std::optional<std::string> Utils::TryLoadDataString(std::string_view name, bool isCommon) {
  return tryLoad<std::string>(name, isCommon, textOf);
}

}  // namespace CLIENT_NS
