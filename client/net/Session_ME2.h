#pragma once
// Not yet built: the game-server session. Only what start-up and quit call.
#include "client/core/Tab.h"
#include "client/net/IMessageHandler.h"

namespace CLIENT_NS {

class Session_ME2 {
 public:
  static Session_ME2* gI() {
    static Session_ME2 instance;
    return &instance;
  }
  static inline bool isMainSession = true;
  void setHandler(IMessageHandler* h) { handler = h; }
  void update() {}
  void close() {}
  IMessageHandler* handler = nullptr;
};

}  // namespace CLIENT_NS
