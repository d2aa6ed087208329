#pragma once
// Not yet built: the message dispatcher.
#include "client/core/Tab.h"
#include "client/net/IMessageHandler.h"

namespace CLIENT_NS {

class Controller : public IMessageHandler {
 public:
  static Controller* gI() {
    static Controller instance;
    return &instance;
  }
};

}  // namespace CLIENT_NS
