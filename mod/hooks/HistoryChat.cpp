/*
 * Stores chat lines as JSON text and keeps nothing in memory between calls. append goes through
 * the whole path: read parses the file, the list is edited, and write turns it into text with
 * format and replaces the file. read and readIfList parse alike but treat bad content differently,
 * since read may rename the file while readIfList only reports that there is no list.
 */
#include "mod/hooks/HistoryChat.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "mod/foundation/Utils.h"
#include "platform/Files.h"
#include "platform/GameError.h"
#include "platform/Log.h"

namespace CLIENT_NS {
namespace {

constexpr int kIndent = 2;

std::filesystem::path withSuffix(const std::filesystem::path& p, const char* suffix) {
  auto q = p;
  q += suffix;
  return q;
}

// Keeps a history that cannot be read as one for the user to look at.
void moveAside(const std::filesystem::path& path, const std::string& why) {
  // rename puts the file over an older ".bad", so just the latest unreadable history is kept.
  const auto bad = withSuffix(path, ".bad");
  std::error_code ec;
  std::filesystem::rename(path, bad, ec);
  platform::Log::error("chat history " + path.string() + " " + why +
                       (ec ? "; it stays (cannot move it aside: " + ec.message() + ")" : "; kept as " + bad.string()));
}

bool isListOfLines(const nlohmann::json& parsed) {
  // An empty array passes, as all_of is true for no elements; a discarded parse result is no array
  // and fails.
  return parsed.is_array() && std::all_of(parsed.begin(), parsed.end(), [](const auto& e) { return e.is_string(); });
}

}  // namespace

// An empty list gives "[]".
std::string HistoryChat::format(const std::vector<std::string>& lines) {
  // Non-ASCII letters are written as they are; bad UTF-8 becomes U+FFFD.
  return nlohmann::json(lines).dump(kIndent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<std::string> HistoryChat::read() {
  const auto path = Utils::PathChatHistory();
  std::error_code ec;
  const auto bytes = platform::files::readAll(path, ec);
  if (!bytes) {
    // A history that was never written is a normal state and stays out of the log.
    if (ec != std::errc::no_such_file_or_directory)
      platform::Log::error("cannot read " + path.string() + ": " + ec.message());
    return {};
  }
  // The final false turns parse exceptions off: malformed text, an empty file included, comes back
  // as a discarded value.
  const auto parsed = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  // A file holding just null counts as an empty history and is not moved aside; readIfList returns
  // nullopt for it.
  if (parsed.is_null()) return {};
  if (!isListOfLines(parsed)) {
    moveAside(path, parsed.is_discarded() ? "is not JSON" : "is not a list of lines");
    return {};
  }
  return parsed.get<std::vector<std::string>>();
}

std::optional<std::vector<std::string>> HistoryChat::readIfList() {
  std::error_code ec;
  const auto bytes = platform::files::readAll(Utils::PathChatHistory(), ec);
  if (!bytes) return std::nullopt;
  const auto parsed = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!isListOfLines(parsed)) return std::nullopt;
  return parsed.get<std::vector<std::string>>();
}

void HistoryChat::write(const std::vector<std::string>& lines) {
  const auto path = Utils::PathChatHistory();
  const std::string text = format(lines);
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const auto* data = reinterpret_cast<const uint8_t*>(text.data());
  // The temporary file lies beside the target, so the rename stays within one folder.
  if (!platform::files::replace(path, withSuffix(path, ".tmp"), {data, text.size()}, ec)) {
    throw GameError("cannot write " + path.string() + ": " + ec.message());
  }
}

void HistoryChat::append(std::string_view text) {
  auto lines = read();
  // With a, b, c stored, appending b erases it at index 1 and inserts it in front, giving b, a, c.
  if (auto it = std::find(lines.begin(), lines.end(), text); it != lines.end()) lines.erase(it);
  lines.insert(lines.begin(), std::string(text));
  try {
    write(lines);
  } catch (const GameError& e) {
    platform::Log::error(e.what());
  }
}

}  // namespace CLIENT_NS
