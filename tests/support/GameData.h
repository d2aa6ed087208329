#pragma once
// The scripted world's data sets (tools/world/GameData.h) for tests, and a
// data server that answers one recorded client connection.
#include "tests/support/TestServer.h"
#include "tools/world/GameData.h"

namespace testsupport {

// Answers the data requests of one client, from the frames it sends after
// this server was made. The test pumps the client and calls step, which
// sends what the requests seen since the last call ask for.
class GameDataServer {
 public:
  GameDataServer(TestServer::Client& client, GameData data)
      : client_(client), server_(client, std::move(data)), seen_(client.frames().size()) {}

  void sendVersionCheck() { server_.sendVersionCheck(); }
  // Answers new requests; true once the client has said it is ready.
  bool step();
  const std::vector<std::string>& requests() const { return server_.requests(); }
  GameData& data() { return server_.data(); }

 private:
  TestServer::Client& client_;
  scripted::GameDataServer server_;
  size_t seen_;
};

}  // namespace testsupport
