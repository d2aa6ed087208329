#pragma once
// Not yet built: the information line. Only what start-up and the canvas use.
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "client/ui/Command.h"

namespace CLIENT_NS {

class mGraphics;

class InfoMe {
 public:
  static void loadCharId() {}
  void addInfo(const std::string&, int) {}
  void paint(mGraphics&) {}
  void hide() {}
  // The reply button of a chat line, or null.
  std::shared_ptr<Command> cmdChat;
};

}  // namespace CLIENT_NS
