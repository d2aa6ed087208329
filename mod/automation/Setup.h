#pragma once
#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/IChatable.h"

namespace CLIENT_NS {

// The automatic chat's file and delay, and the owner of its two prompts.
// The file "autochat.txt" in the shared settings folder holds the line to
// send (line 1) and the delay between two lines in ms (line 2); further
// lines are kept as they are. Every change rewrites it whole through the
// settings writer, so a reader never meets half a file.
//
// The worker reads the file and the delay; everything else runs on the
// main thread.
class Setup : public IChatable {
 public:
  static constexpr int kStartDelayMs = 5000;
  // A delay typed into the prompt or read from the file is raised to this
  // at least.
  static constexpr int kMinDelayMs = 5000;
  static constexpr const char* kDefaultDelay = "6500";
  // What every sent line begins with: the marker, two digits, ": ".
  static constexpr const char* kMarker = "pzk";

  // Title and field name of the text prompt and of the delay prompt.
  static std::array<std::string, 2> inputTextAutoChat();
  static std::array<std::string, 2> inputDelayAutoChat();
  static inline std::atomic<int> delayAutoChat{kStartDelayMs};

  static Setup& gI();

  // At game start: creates the file with the mod's name and 6500 when it is
  // missing, then takes the delay from line 2 when that is a whole number
  // above 0, raised to kMinDelayMs with a log line (else the delay stays and
  // start-up goes on).
  static void loadFile();
  // Drops every entry that begins with the marker from the chat history;
  // a missing or unreadable history stays untouched. Never raises: a failed
  // write is logged.
  static void clearStringTrash();

  // The file's lines, or none when it is missing, cannot be read or is not
  // text (bytes that are not UTF-8, or a NUL).
  static std::optional<std::vector<std::string>> readLines();
  // Any thread: the line to send, or none: no readable file, an empty one,
  // or one whose delay is 0 or less (it would send without pause).
  static std::optional<std::string> chatLine();
  // Rewrites the file whole; false when it could not (logged in one line,
  // the old file stays).
  static bool writeLines(const std::vector<std::string>& lines);
  // The delay in seconds as the menu and the info line show it ("6.5").
  static std::string delaySeconds(int ms);
  // Whether text begins with the marker, two digits and ':'.
  static bool isMarked(const std::string& text);

  // Opens the chat box as one of the two prompts.
  static void openTextPrompt();
  static void openDelayPrompt();

  // The typed answer of either prompt: stored in the file (and the delay in
  // memory); an error shows the error dialog. Empty input keeps the prompt
  // open; anything else gives the chat box back to plain chat.
  void onChatFromMe(const std::string& text, const std::string& to) override;
  void onCancelChat() override;
};

}  // namespace CLIENT_NS
