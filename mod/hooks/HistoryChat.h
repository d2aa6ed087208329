#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The lines the user sent from the chat line, newest first, each text once,
// in the shared "chat.txt" (a JSON array of strings, indented by two). The
// file is the only state: every call reads it and writes it back.
class HistoryChat {
 public:
  // Puts text first, removing its earlier entry (case-sensitive). Never
  // raises: a failed write is logged and the history stays as it was.
  static void append(std::string_view text);

  // The stored lines. A missing file gives none; a file that does not hold
  // an array of strings is logged, moved aside as "chat.txt.bad" and gives
  // none.
  static std::vector<std::string> read();
  // The stored lines, or none when the file is missing or does not hold a
  // list of strings; the file stays as it is either way.
  static std::optional<std::vector<std::string>> readIfList();
  // Replaces the file whole (temporary file, then rename); GameError on
  // failure.
  static void write(const std::vector<std::string>& lines);
  // The file's text for lines: "[", one quoted entry per line, "]".
  static std::string format(const std::vector<std::string>& lines);
};

}  // namespace CLIENT_NS
