#pragma once
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The mod's own log. Its progress lines (writeLine) are discarded; write,
// which nothing calls, appends to a file in the mod's folder.
class LogMod {
 public:
  static inline bool isShowTime = true;
  static inline bool logError = true;
  static inline bool logDebug = true;
  static inline bool logZivi = true;

  // "log.txt" in the folder of settings kept apart from the shared ones.
  static std::filesystem::path pathLog();

  // Discards the line.
  static void writeLine(std::string_view) {}
  // False for a line tagged "[err]", "[zivi]" or "[dbg]" whose switch is off.
  static bool filter(std::string_view message);
  // Appends the message (no line break added) when the filter passes, after
  // the local time when isShowTime is set. Raises GameError when the file
  // cannot be opened or written.
  static void write(std::string_view message);

 private:
  static void beforeWriteMessage(std::FILE* file);
  static inline std::mutex locker;
};

}  // namespace CLIENT_NS
