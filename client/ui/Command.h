#pragma once
// Not yet built: commands. Only what the characters make: a caption, an
// action id and a place. Filled in with the commands.
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Command {
 public:
  std::string caption;
  int idAction = 0;
  int x = 0, y = 0;

  Command() = default;
  Command(std::string caption, int action) : caption(std::move(caption)), idAction(action) {}
  void performAction() {}
};

}  // namespace CLIENT_NS
