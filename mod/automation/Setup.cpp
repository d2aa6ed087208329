/*
 * Keeps the automatic chat's line and delay in a text file and lets the player change them through
 * the chat box. loadFile fills the delay in memory at start, while chatLine reads the file anew on
 * each call, so a changed text needs no reload. A prompt is opened by putting its title into the
 * chat box, and onChatFromMe later tells from that title which line the answer replaces. The
 * remaining functions recognise marked lines, clear them from the chat history and format the
 * delay.
 */
#include "mod/automation/Setup.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/InfoMe.h"
#include "client/ui/TField.h"
#include "client/world/GameScr.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/HistoryChat.h"
#include "platform/Files.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {
namespace {

constexpr size_t kTextLine = 0, kDelayLine = 1;
constexpr size_t kMarkerDigits = 2;

std::optional<int> wholeNumber(const std::string& s) {
  return platform::text::parseInt<int>(s, platform::text::kLenient);
}

// The file's text, or none (missing, unreadable, not text).
std::optional<std::string> readText() {
  const auto path = Utils::PathAutoChat();
  std::error_code ec;
  const auto bytes = platform::files::readAll(path, ec);
  if (!bytes) {
    // A missing file is an ordinary case and passes without a log line; other read errors are
    // logged.
    if (ec != std::errc::no_such_file_or_directory)
      platform::Log::warning("cannot read " + path.string() + ": " + ec.message());
    return std::nullopt;
  }
  bool malformed = false;
  std::string text = platform::utf8::decodeMarked(*bytes, malformed);
  if (malformed || text.find('\0') != std::string::npos) return std::nullopt;
  return text;
}

// The title stored in strChat is the only record of which prompt is open, so it must stay
// unchanged until onChatFromMe has compared it.
void openPrompt(const std::array<std::string, 2>& prompt) {
  auto& tf = ChatTextField::gI();
  tf.strChat = prompt[0];
  tf.tfChat->name = prompt[1];
  tf.startChat2(&Setup::gI(), "");
}

}  // namespace

std::array<std::string, 2> Setup::inputTextAutoChat() { return {Strings::inputContent, ""}; }

std::array<std::string, 2> Setup::inputDelayAutoChat() {
  return {Strings::inputDelay, Strings::timeMilliseconds + " (> 5000)"};
}

Setup& Setup::gI() {
  static Setup instance;
  return instance;
}

std::optional<std::vector<std::string>> Setup::readLines() {
  const auto text = readText();
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  for (const auto line : platform::text::lines(*text)) lines.emplace_back(line);
  return lines;
}

std::optional<std::string> Setup::chatLine() {
  const auto lines = readLines();
  if (!lines || lines->empty()) return std::nullopt;
  // A delay that would send without pause makes the file unusable.
  if (lines->size() > kDelayLine) {
    if (const auto delay = wholeNumber((*lines)[kDelayLine]); delay && *delay <= 0) return std::nullopt;
  }
  return lines->at(kTextLine);
}

// Each line gets its own line end, the last one included: "hello" and "6500" are stored as
// "hello\n6500\n".
bool Setup::writeLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  // The settings writer: a temporary of its own per save, then a rename, so
  // the other client never meets half a file, nor the two saves each other.
  return Utils::TrySaveData(Utils::PathAutoChat().filename().string(), std::string_view(text));
}

void Setup::loadFile() {
  std::error_code ec;
  // The test of ec keeps a failed check apart from a missing file; without it, an error while
  // looking could replace the player's existing file with the defaults.
  if (!std::filesystem::exists(Utils::PathAutoChat(), ec) && !ec) {
    // Not written (logged): the default delay stays, and there is no file to read.
    if (!writeLines({Strings::communityMod, kDefaultDelay})) return;
  }
  const auto text = readText();
  if (!text) {
    platform::Log::warning("automatic chat file " + Utils::PathAutoChat().string() + " is not readable text");
    return;
  }
  const auto lines = platform::text::lines(*text);
  const auto delay = lines.size() > kDelayLine ? wholeNumber(std::string(lines[kDelayLine])) : std::nullopt;
  if (delay && *delay > 0) {
    if (*delay < kMinDelayMs) {
      platform::Log::warning("automatic chat file: a delay of " + std::to_string(*delay) + " ms is raised to " +
                             std::to_string(kMinDelayMs) + " ms");
    }
    // A delay of 3000 becomes 5000, while 8000 is taken as it is.
    delayAutoChat = std::max(*delay, kMinDelayMs);
  } else {
    platform::Log::warning("automatic chat file without a usable delay; it stays " +
                           std::to_string(delayAutoChat.load()) + " ms");
  }
}

bool Setup::isMarked(const std::string& text) {
  const std::string_view marker = kMarker;
  // The shortest match is six characters: three of marker, two digits and the colon. Testing the
  // size first keeps the indexing below in range. "pzk07: hi" is marked; "pzk7: hi" is not, as its
  // colon stands where the second digit belongs.
  if (text.size() < marker.size() + kMarkerDigits + 1 || text.compare(0, marker.size(), marker) != 0) return false;
  for (size_t i = 0; i < kMarkerDigits; ++i) {
    const char c = text[marker.size() + i];
    if (c < '0' || c > '9') return false;
  }
  return text[marker.size() + kMarkerDigits] == ':';
}

void Setup::clearStringTrash() {
  auto lines = HistoryChat::readIfList();
  if (!lines) return;
  // With nothing removed the history is not rewritten.
  if (std::erase_if(*lines, isMarked) == 0) return;
  try {
    HistoryChat::write(*lines);
  } catch (const GameError& e) {
    platform::Log::error(std::string("automatic chat lines stay in the chat history: ") + e.what());
  }
}

// Three decimals are printed first and then trimmed: 6500 gives "6.500" and then "6.5", 5000 gives
// "5.000", "5." and then "5". The point stops the trimming, so 10000 ends as "10" and keeps its
// own zero.
std::string Setup::delaySeconds(int ms) {
  char out[32];
  std::snprintf(out, sizeof out, "%.3f", ms / 1000.0);
  std::string s = out;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

void Setup::openTextPrompt() { openPrompt(inputTextAutoChat()); }
void Setup::openDelayPrompt() { openPrompt(inputDelayAutoChat()); }

// Replaces one line of the file and writes all the others back as read. A GameError thrown in
// either branch is caught below, so the chat box is reset after an error too.
void Setup::onChatFromMe(const std::string& text, const std::string&) {
  auto& tf = ChatTextField::gI();
  auto lines = readLines();
  if (!tf.tfChat || tf.tfChat->getText().empty() || text.empty()) return;
  try {
    if (tf.strChat.find(inputTextAutoChat()[0]) != std::string::npos) {
      if (!lines || lines->size() <= kTextLine) throw GameError("the automatic chat file has no line to send");
      (*lines)[kTextLine] = text;
      if (writeLines(*lines)) {
        GameCanvas::startOKDlg(Strings::contentSaved + ": " + text);
      } else {
        GameCanvas::startOKDlg(Strings::errorOccurred + "!");  // the failed save was logged
      }
    } else if (tf.strChat.find(inputDelayAutoChat()[0]) != std::string::npos) {
      if (!lines || lines->size() <= kDelayLine) throw GameError("the automatic chat file has no delay line");
      (*lines)[kDelayLine] = text;
      // The delay in memory changes only after the file was written, so a failed save leaves the
      // running delay as it was.
      if (!writeLines(*lines)) {
        GameCanvas::startOKDlg(Strings::errorOccurred + "!");  // the failed save was logged
        ExtensionMethods::ResetTF(tf);
        return;
      }
      const auto typed = platform::text::parseInt<int>(text, platform::text::kTyped);
      if (!typed) throw GameError("the typed delay is not a whole number: " + text);
      // The minimum applies to memory alone, as the file already holds the typed text. Typing 3000
      // stores "3000", runs with 5000 and reports "5"; loadFile raises the stored value again at
      // the next start.
      delayAutoChat = std::max(*typed, kMinDelayMs);
      Utils::ShowInfo(platform::text::format(Strings::valueChanged, {"delay", delaySeconds(delayAutoChat)}));
    }
  } catch (const GameError& e) {
    platform::Log::error(e.what());
    GameCanvas::startOKDlg(Strings::errorOccurred + "!");
  }
  ExtensionMethods::ResetTF(tf);
}

void Setup::onCancelChat() {
  auto& tf = ChatTextField::gI();
  tf.close();
  ExtensionMethods::ResetTF(tf);
}

}  // namespace CLIENT_NS
