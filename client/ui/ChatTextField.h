#pragma once
// Not yet built: the chat input line. Only what start-up, the back key and
// the soft keys use.
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/Command.h"

namespace CLIENT_NS {

class ChatTextField {
 public:
  static ChatTextField& gI() {
    static ChatTextField instance;
    return instance;
  }
  bool isShow = false;
  std::shared_ptr<Command> left, right;
  void close() { isShow = false; }
};

}  // namespace CLIENT_NS
