#pragma once
// Not yet built: the game-server session. Only what start-up and quit call.
#include "client/core/Tab.h"
#include "client/net/IMessageHandler.h"

namespace CLIENT_NS {

class Session_ME {
 public:
  static Session_ME* gI() {
    static Session_ME instance;
    return &instance;
  }

  void setHandler(IMessageHandler* h) { handler = h; }
  void update() {}
  void close() {}
  IMessageHandler* handler = nullptr;
};

}  // namespace CLIENT_NS
