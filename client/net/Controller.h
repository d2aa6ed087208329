#pragma once
// Not yet built: the message dispatcher. Only what the sessions and start-up use.
#include "client/core/Tab.h"
#include "client/net/IMessageHandler.h"

namespace CLIENT_NS {

class Controller : public IMessageHandler {
 public:
  static Controller* gI() {
    static Controller instance;
    return &instance;
  }
  // While set, the sessions leave received messages waiting.
  static inline bool isStopReadMessage = false;

  void onMessage(Message&) override {}
  void onConnectionFail(bool) override {}
  void onDisconnected(bool) override {}
  void onConnectOK(bool) override {}
};

}  // namespace CLIENT_NS
