#pragma once
// Not yet built: the chat input line. Only what start-up, the back key, the
// soft keys and the canvas use.
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/Command.h"

namespace CLIENT_NS {

class mGraphics;

class ChatTextField {
 public:
  static ChatTextField& gI() {
    static ChatTextField instance;
    return instance;
  }
  bool isShow = false;
  std::shared_ptr<Command> left, right;
  void close() { isShow = false; }
  void paint(mGraphics&) {}
};

}  // namespace CLIENT_NS
