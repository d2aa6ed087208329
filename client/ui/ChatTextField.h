#pragma once
// Not yet built: the chat input line. Only what start-up and the back key use.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class ChatTextField {
 public:
  static ChatTextField& gI() {
    static ChatTextField instance;
    return instance;
  }
  bool isShow = false;
  void close() { isShow = false; }
};

}  // namespace CLIENT_NS
