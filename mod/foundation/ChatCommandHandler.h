#pragma once
#include <span>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "mod/foundation/ChatCommand.h"

namespace CLIENT_NS {

// The chat line's commands: the built-in shortcuts, the registered keywords,
// the slash form with several commands and the call of a table operation by
// its full name (also one of the other instance, queued to that instance's
// next frame). Main thread only.
class ChatCommandHandler {
 public:
  // The registered chat bindings, in registration order; never cleared.
  static inline std::vector<ChatCommand> chatCommands;

  // Appends every chat binding of the table (of methods when given), then
  // writes the export file.
  static void loadDefault();
  static void loadDefault(std::span<const CommandMethod> methods);
  // Writes chatCommands as "chatCommands.json" in the shared settings folder
  // (compact JSON), for the user to read; a file that cannot be written is
  // logged in one line and the old one stays.
  static void save();
  // The list as the export file holds it.
  static std::string exportText();

  // True when the line (trimmed first) was consumed and must not be sent.
  static bool handleChatText(const std::string& text);
  // One command: the registered records in order, then the full-name form.
  static bool execute(const std::string& command);
  // The full-name form alone: "Class.Path.Operation" and one argument text.
  // A name with the other instance's prefix is queued there when it names
  // one of its operations and the argument text fits (true then): it runs
  // in that instance's next frame, where an error it raises is logged.
  static bool executeFull(const std::string& command);
};

}  // namespace CLIENT_NS
