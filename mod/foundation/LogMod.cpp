/*
 * Appends the messages that pass the tag switches to a log file, opening and closing it for each
 * one. The lock covers everything from making the folder to flushing the text, so a time stamp and
 * its message stay together when several threads write.
 */
#include "mod/foundation/LogMod.h"

#include <ctime>
#include <memory>

#include "mod/foundation/Utils.h"
#include "platform/GameError.h"
#include "platform/Time.h"

namespace CLIENT_NS {

std::filesystem::path LogMod::pathLog() { return Utils::modDataPath() / "log.txt"; }

bool LogMod::filter(std::string_view message) {
  // A tag counts anywhere in the message, and one switched-off tag is enough to drop a message
  // that carries two.
  const auto has = [&](std::string_view tag) { return message.find(tag) != std::string_view::npos; };
  if (!logError && has("[err]")) return false;
  if (!logZivi && has("[zivi]")) return false;
  if (!logDebug && has("[dbg]")) return false;
  return true;
}

void LogMod::write(std::string_view message) {
  if (!filter(message)) return;
  std::lock_guard lock(locker);
  const auto path = pathLog();
  // The error code keeps this call from throwing; a folder that could not be made shows up as the
  // failed open below.
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "ab"), &std::fclose);
  if (!file) throw GameError("LogMod: cannot open " + path.string());
  beforeWriteMessage(file.get());
  if (std::fwrite(message.data(), 1, message.size(), file.get()) != message.size() || std::fflush(file.get()) != 0) {
    throw GameError("LogMod: cannot write " + path.string());
  }
}

void LogMod::beforeWriteMessage(std::FILE* file) {
  if (!isShowTime) return;
  const std::time_t now = static_cast<std::time_t>(platform::Time::utcMillis() / 1000);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  const size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S - ", &local);
  std::fwrite(stamp, 1, n, file);
}

}  // namespace CLIENT_NS
