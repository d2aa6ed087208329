#pragma once
#include "client/core/Tab.h"
#include "client/net/Message.h"

namespace CLIENT_NS {

// Receiver of a session's messages (main thread) and connection events
// (session threads).
class IMessageHandler {
 public:
  virtual ~IMessageHandler() = default;
  virtual void onMessage(Message& msg) = 0;
  virtual void onConnectionFail(bool isMain) = 0;
  virtual void onDisconnected(bool isMain) = 0;
  virtual void onConnectOK(bool isMain) = 0;
};

}  // namespace CLIENT_NS
