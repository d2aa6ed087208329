#pragma once
// A session that keeps every message the Service hands to it, for tests that
// read requests without a server (Service::gI().session can point at one).
#include <string>
#include <utility>
#include <vector>

#include "client/net/ISession.h"
#include "client/net/Message.h"

namespace testsupport {

class RecordingSession : public CLIENT_NS::ISession {
 public:
  bool isConnected() override { return true; }
  void setHandler(CLIENT_NS::IMessageHandler*) override {}
  void connect(const std::string&, int) override {}
  void sendMessage(CLIENT_NS::Message m) override { sent.push_back(std::move(m)); }
  void close() override {}
  std::vector<CLIENT_NS::Message> sent;
};

}  // namespace testsupport
