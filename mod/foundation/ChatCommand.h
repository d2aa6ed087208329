#pragma once
#include <string>

#include "client/core/Tab.h"
#include "mod/foundation/BaseCommand.h"

namespace CLIENT_NS {

// A chat binding: the keyword and the operation's full name (no keyword for
// the record a full-name line makes for its call).
class ChatCommand : public BaseCommand {
 public:
  std::string command;
  std::string fullCommand;
};

}  // namespace CLIENT_NS
