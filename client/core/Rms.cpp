#include "client/core/Rms.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "client/core/RecordCipher.h"
#include "client/core/WorldLock.h"
#include "client/core/mSystem.h"
#include "platform/Application.h"
#include "platform/Fault.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Secret.h"
#include "platform/Time.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {

namespace {

// A request of another thread, served by update on the main thread. Each
// waiter holds its own request, so a result always reaches its caller.
struct Request {
  bool save = false;
  std::string key;
  std::vector<int8_t> data;
  std::optional<std::vector<int8_t>> result;
  bool done = false;
};

std::mutex slotMutex;
std::condition_variable slotServed;
std::deque<std::shared_ptr<Request>> posted;

constexpr int64_t kWaitMs = Rms::INTERVAL * Rms::MAXTIME;
constexpr auto kLook = std::chrono::milliseconds(Rms::INTERVAL);
constexpr size_t kMaxText = 32767;  // longest text the reader takes back

bool plainChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         c == '-';
}

std::span<const uint8_t> asBytes(std::span<const int8_t> s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// The records whose last save failed (a read-only or full folder), by key:
// this run reads them back from here, so the game goes on with what it
// stored, while the files keep what they held. Main thread only.
std::map<std::string, std::vector<int8_t>, std::less<>>& unsaved() {
  static std::map<std::string, std::vector<int8_t>, std::less<>> records;
  return records;
}

// Why a record could not be written: the folder's own reason when it is
// missing because it cannot be made, else the reason the write gave.
std::string whyNotWritten(const std::filesystem::path& dir, std::string why) {
  std::error_code ec;
  if (std::filesystem::exists(dir, ec) || ec) return why;
  if (::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) return why;
  return "the records folder " + dir.string() + " cannot be made: " + std::strerror(errno);
}

// Written under a temporary name and renamed over the old record, so a failed
// or interrupted save leaves the old value; a failure is logged in one line
// and the value is kept for this run.
void directSave(std::string_view key, std::span<const int8_t> data) {
  const std::string name = Rms::fileName(key);
  const auto keep = [&](const std::string& why) {
    platform::Log::error("Loi save RMS: " + name + ": " + why);
    unsaved().insert_or_assign(std::string(key), std::vector<int8_t>(data.begin(), data.end()));
  };
  const auto dir = Rms::GetiPhoneDocumentsPath();
  std::vector<uint8_t> sealed;
  std::span<const uint8_t> bytes = asBytes(data);
  if (Rms::isProtected(key)) {
    std::string error;
    auto s = RecordCipher::seal(bytes, name, error);
    if (!s) {
      keep(whyNotWritten(dir, error));
      return;
    }
    sealed = std::move(*s);
    bytes = sealed;
  }
  std::error_code ec;
  if (!platform::files::replace(dir / name, dir / (name + "." + std::to_string(::getpid()) + ".tmp"), bytes, ec)) {
    keep(whyNotWritten(dir, ec.message()));
    return;
  }
  if (const auto it = unsaved().find(key); it != unsaved().end()) unsaved().erase(it);
}

// The guest account names were kept in the clear before they were protected.
bool keptInTheClearBefore(std::string_view key) { return key.starts_with("userAo"); }

// A text record as saveRMSString writes it: its length, then that many bytes.
bool isClearText(std::span<const uint8_t> bytes) {
  return bytes.size() >= 2 && static_cast<size_t>(bytes[0] << 8 | bytes[1]) == bytes.size() - 2;
}

std::vector<int8_t> asSigned(std::span<const uint8_t> b) {
  return {reinterpret_cast<const int8_t*>(b.data()), reinterpret_cast<const int8_t*>(b.data()) + b.size()};
}

std::optional<std::vector<int8_t>> directLoad(std::string_view key) {
  if (const auto it = unsaved().find(key); it != unsaved().end()) return it->second;
  const std::string name = Rms::fileName(key);
  std::error_code ec;
  auto read = platform::files::readAll(Rms::GetiPhoneDocumentsPath() / name, ec);
  if (!read) return std::nullopt;
  std::vector<uint8_t> bytes = std::move(*read);
  if (Rms::isProtected(key)) {
    auto plain = RecordCipher::open(bytes, name);
    if (!plain) {
      if (!keptInTheClearBefore(key) || !isClearText(bytes)) return std::nullopt;
      // Written by an earlier version: read as it is and kept protected from now on.
      auto clear = asSigned(bytes);
      directSave(key, clear);
      return clear;
    }
    auto clear = asSigned(*plain);
    platform::secret::wipe(*plain);
    return clear;
  }
  return asSigned(bytes);
}

std::optional<std::vector<int8_t>> post(bool save, std::string_view key, std::span<const int8_t> data) {
  auto req = std::make_shared<Request>();
  req->save = save;
  req->key = std::string(key);
  req->data.assign(data.begin(), data.end());
  std::unique_lock lock(slotMutex);
  posted.push_back(req);
  if (WorldLock::heldByThisThread()) {
    // The tick that serves the request needs the lock this thread holds:
    // waiting could only time out. The save is left for the next tick.
    if (!save) std::erase(posted, req);
    lock.unlock();
    platform::Fault::report((save ? "RMS save from a worker holding the world lock: "
                                  : "RMS load from a worker holding the world lock: ") +
                            std::string(key));
    return std::nullopt;
  }
  // Measured on the engine's steady clock, looked at every INTERVAL ms.
  const int64_t deadline = platform::Time::steadyMillis() + kWaitMs;
  while (!req->done && platform::Time::steadyMillis() < deadline) slotServed.wait_for(lock, kLook);
  if (req->done) return std::move(req->result);
  // A late save is still carried out; a late load is withdrawn.
  if (!save) std::erase(posted, req);
  lock.unlock();
  platform::Log::error((save ? "TOO LONG TO SAVE RMS " : "TOO LONG TO LOAD RMS ") + std::string(key));
  return std::nullopt;
}

std::string sanitiseUtf8(const uint8_t* b, size_t n) { return platform::utf8::sanitize({b, n}); }

bool endsWith(std::string_view s, std::string_view end) { return s.ends_with(end); }

// Names of the regular files directly in the records folder; nullopt when
// it cannot be listed.
std::optional<std::vector<std::string>> listRecords() {
  std::error_code ec;
  std::filesystem::directory_iterator it(Rms::GetiPhoneDocumentsPath(), ec);
  if (ec) return std::nullopt;
  std::vector<std::string> names;
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return std::nullopt;
    std::error_code typeEc;
    if (it->is_directory(typeEc)) continue;
    names.push_back(it->path().filename().string());
  }
  if (ec) return std::nullopt;
  return names;
}

void removeRecordFile(const std::string& name) {
  std::error_code ec;
  std::filesystem::remove(Rms::GetiPhoneDocumentsPath() / name, ec);
}

// Drops the unsaved records whose file name the predicate picks.
void forgetUnsaved(const std::function<bool(const std::string&)>& drop) {
  std::erase_if(unsaved(), [&drop](const auto& record) { return drop(Rms::fileName(record.first)); });
}

}  // namespace

std::string Rms::escapeKey(std::string_view key) {
  bool plain = key.empty() || key.front() != '.';
  for (char c : key) plain = plain && plainChar(static_cast<unsigned char>(c));
  if (plain) return std::string(key);
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string name;
  for (size_t i = 0; i < key.size(); ++i) {
    const auto c = static_cast<unsigned char>(key[i]);
    if (plainChar(c) && !(i == 0 && c == '.')) {
      name.push_back(static_cast<char>(c));
    } else {
      name.push_back('%');
      name.push_back(hex[c >> 4]);
      name.push_back(hex[c & 15]);
    }
  }
  return name;
}

std::string Rms::fileName(std::string_view key) { return escapeKey(key) + std::string(kRecordSuffix); }

bool Rms::isProtected(std::string_view key) {
  return key == "pass" || key.starts_with("passAo") || key.starts_with("userAo");
}

bool Rms::isGuestRecord(std::string_view key) {
  for (std::string_view prefix : {std::string_view("userAo"), std::string_view("passAo")}) {
    if (key.size() > prefix.size() && key.starts_with(prefix)) {
      const auto number = key.substr(prefix.size());
      if (std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
    }
  }
  return false;
}

void Rms::saveRMS(std::string_view key, std::span<const int8_t> data) {
  if (mSystem::isMainThread()) {
    directSave(key, data);
  } else {
    post(true, key, data);
  }
}

std::optional<std::vector<int8_t>> Rms::loadRMS(std::string_view key) {
  if (mSystem::isMainThread()) return directLoad(key);
  return post(false, key, {});
}

void Rms::saveRMSString(std::string_view key, std::string_view text) {
  if (text.size() > kMaxText) {
    platform::Log::error("Loi save RMS: " + fileName(key) + ": text too long");
    return;
  }
  std::vector<int8_t> data;
  data.reserve(text.size() + 2);
  data.push_back(static_cast<int8_t>(text.size() >> 8));
  data.push_back(static_cast<int8_t>(text.size() & 0xFF));
  for (char c : text) data.push_back(static_cast<int8_t>(c));
  saveRMS(key, data);
  if (isProtected(key)) platform::secret::wipe(data);
}

std::optional<std::string> Rms::loadRMSString(std::string_view key) {
  auto data = loadRMS(key);
  if (!data || data->size() < 2) return std::nullopt;
  // A protected record's clear bytes go once the text is read.
  struct Wipe {
    std::vector<int8_t>& bytes;
    bool secret;
    ~Wipe() {
      if (secret) platform::secret::wipe(bytes);
    }
  } wipe{*data, isProtected(key)};
  const auto* b = reinterpret_cast<const uint8_t*>(data->data());
  const int len = static_cast<int16_t>((b[0] << 8) | b[1]);
  if (len < 0 || static_cast<size_t>(len) > data->size() - 2) return std::nullopt;
  return sanitiseUtf8(b + 2, static_cast<size_t>(len));
}

void Rms::saveRMSInt(std::string_view key, int value) {
  const int8_t b = static_cast<int8_t>(value & 0xFF);
  saveRMS(key, std::span<const int8_t>(&b, 1));
}

int Rms::loadRMSInt(std::string_view key) {
  const auto data = loadRMS(key);
  if (!data || data->empty()) return -1;
  return (*data)[0];
}

void Rms::update() {
  std::unique_lock lock(slotMutex);
  if (posted.empty()) return;
  // Made only when there is work: even an empty deque allocates.
  std::deque<std::shared_ptr<Request>> work;
  work.swap(posted);
  lock.unlock();
  for (auto& req : work) {
    std::optional<std::vector<int8_t>> result;
    if (req->save) {
      directSave(req->key, req->data);
    } else {
      result = directLoad(req->key);
    }
    {
      std::lock_guard lock(slotMutex);
      req->result = std::move(result);
      req->done = true;
    }
    slotServed.notify_all();
  }
}

void Rms::DeleteStorage(std::string_view key) {
  if (const auto it = unsaved().find(key); it != unsaved().end()) unsaved().erase(it);
  removeRecordFile(fileName(key));
}

void Rms::clearAll() {
  clearAllExcept([](std::string_view) { return false; });
}

void Rms::clearAllExcept(const std::function<bool(std::string_view)>& keep) {
  forgetUnsaved([&keep](const std::string& name) {
    return !keep(std::string_view(name).substr(0, name.size() - kRecordSuffix.size()));
  });
  const auto names = listRecords();
  if (!names) return;
  for (const auto& name : *names) {
    if (!endsWith(name, kRecordSuffix) || endsWith(name, ".log")) continue;
    const std::string_view key = std::string_view(name).substr(0, name.size() - kRecordSuffix.size());
    if (!keep(key)) removeRecordFile(name);
  }
}

void Rms::clearAssetCache() {
  const auto isAsset = [](const std::string& name) {
    return name.starts_with("ZQ_part") || name.starts_with("ZQdataVersion") || name.find("Small") != std::string::npos;
  };
  forgetUnsaved(isAsset);
  const auto names = listRecords();
  if (!names) return;
  for (const auto& name : *names) {
    if (endsWith(name, kRecordSuffix) && isAsset(name)) removeRecordFile(name);
  }
}

std::filesystem::path Rms::GetiPhoneDocumentsPath() { return platform::Application::persistentDataPath(); }
std::filesystem::path Rms::applicationFolder() { return platform::Application::applicationFolder(); }
std::filesystem::path Rms::dataFolder() { return applicationFolder() / "Data"; }
std::filesystem::path Rms::serverConfigPath() { return applicationFolder() / "server_config.txt"; }

}  // namespace CLIENT_NS
