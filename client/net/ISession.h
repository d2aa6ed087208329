#pragma once
#include <string>

#include "client/core/Tab.h"
#include "client/net/IMessageHandler.h"
#include "client/net/Message.h"

namespace CLIENT_NS {

// A connection to the game, as the request builder sees it.
class ISession {
 public:
  virtual ~ISession() = default;
  virtual bool isConnected() = 0;
  virtual void setHandler(IMessageHandler* handler) = 0;
  virtual void connect(const std::string& host, int port) = 0;
  virtual void sendMessage(Message m) = 0;
  virtual void close() = 0;
};

}  // namespace CLIENT_NS
