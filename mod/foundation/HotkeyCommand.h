#pragma once
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "mod/foundation/BaseCommand.h"

namespace CLIENT_NS {

// A hotkey binding: the key as declared (letters in lower case), the
// operation's full name and its preset arguments, converted at registration.
class HotkeyCommand : public BaseCommand {
 public:
  char16_t key = 0;
  std::string fullCommand;
  std::vector<CommandValue> parameters;

  // Calls the operation with the preset values; false when it raised an
  // error (logged with its full name).
  bool execute() const { return invoke(parameters); }
};

}  // namespace CLIENT_NS
