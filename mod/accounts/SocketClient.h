#pragma once
// Not yet built: the link to an external account manager. Only its worker,
// whose receive loop is still empty; nothing calls initSender.
#include "client/core/Tab.h"
#include "mod/foundation/ThreadAction.h"

namespace CLIENT_NS {

class SocketClient : public ThreadAction<SocketClient> {
 public:
  // The connect step: starts the receive loop on its worker.
  void initSender() { performAction(); }

 protected:
  void action(int) override {}
};

}  // namespace CLIENT_NS
