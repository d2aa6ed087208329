#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The record store: one file per key in the persistent data folder, named
// key + the tab's suffix, read and written whole. Calls on the main thread
// (mSystem::isMainThread) work at once; other threads hand their save or load
// to the next logic tick (update) and wait for it, at most 2.5 s on the
// engine's steady clock (platform::Time). A worker
// must not hold the world lock while it calls: the tick cannot run until the
// lock is free, so a call made inside a WorldLock is refused at once (a save
// is still left for the next tick) and reported as a fault.
//
// Keys that are not plain file names (anything outside [A-Za-z0-9_.-], or a
// leading ".") are percent-encoded into one name inside the folder. The
// password records and the guest account names (a guest's whole credential)
// are encrypted at rest (RecordCipher); a guest name an earlier version kept
// in the clear is read once as it is and stored encrypted. The folder and the
// records are the owner's only (0700 and 0600).
//
// A save that cannot be written (a read-only or full folder) is logged in one
// line and leaves the file as it was; this run keeps the value and reads it
// back (until a later save of the key is written, or the record is deleted),
// so the game goes on with what it stored.
class Rms {
 public:
  static constexpr int INTERVAL = 5;   // ms
  static constexpr int MAXTIME = 500;  // looks: INTERVAL * MAXTIME = 2.5 s of waiting

  static void saveRMS(std::string_view key, std::span<const int8_t> data);
  static std::optional<std::vector<int8_t>> loadRMS(std::string_view key);
  static void saveRMSString(std::string_view key, std::string_view text);
  static std::optional<std::string> loadRMSString(std::string_view key);
  static void saveRMSInt(std::string_view key, int value);
  static int loadRMSInt(std::string_view key);  // -1 when missing
  static void saveIP(std::string_view text) { saveRMSString("ZQIPlink", text); }

  // Serves every request posted by other threads; first in each logic tick.
  static void update();

  // Direct file work on the calling thread; errors are ignored.
  static void DeleteStorage(std::string_view key);
  static void clearAll();
  // clearAll, keeping the records whose key (in its stored file-name form)
  // the predicate accepts.
  static void clearAllExcept(const std::function<bool(std::string_view)>& keep);
  static void clearAssetCache();

  // The records folder (the platform's persistent data folder).
  static std::filesystem::path GetiPhoneDocumentsPath();
  // The application folder, parent of the records folder.
  static std::filesystem::path applicationFolder();
  // The mod's root data folder on a desktop: "Data" in the application folder.
  static std::filesystem::path dataFolder();
  // The optional server-list file in the application folder.
  static std::filesystem::path serverConfigPath();

  // The key as one plain file name: itself when it is made of [A-Za-z0-9_.-]
  // and does not begin with ".", else percent-encoded; never begins with ".".
  static std::string escapeKey(std::string_view key);
  // The record's file name: the escaped key and the suffix.
  static std::string fileName(std::string_view key);
  static bool isProtected(std::string_view key);
  // A guest account's record: "userAo" or "passAo" and the server's number.
  static bool isGuestRecord(std::string_view key);
};

}  // namespace CLIENT_NS
