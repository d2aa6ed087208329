#pragma once
#include <span>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "mod/foundation/HotkeyCommand.h"

namespace CLIENT_NS {

// Single keys on the game screen that run a table operation. Main thread only.
class HotkeyCommandHandler {
 public:
  // The registered hotkeys, in registration order; never cleared.
  static inline std::vector<HotkeyCommand> hotkeyCommands;

  // Appends every hotkey binding of the table (of methods when given) whose
  // preset arguments convert, then writes the export file.
  static void loadDefault();
  static void loadDefault(std::span<const CommandMethod> methods);
  // Writes hotkeyCommands as "hotkeyCommands.json" in the shared settings
  // folder (compact JSON), for the user to read; a file that cannot be
  // written is logged in one line and the old one stays.
  static void save();
  static std::string exportText();

  // Runs the first hotkey whose key is the typed one, exactly or ignoring
  // the case of ASCII letters; true when one ran (its error, if it raised
  // one, is logged and the key still counts as taken).
  static bool handleHotkey(int key);
};

}  // namespace CLIENT_NS
