#pragma once
// The local world's server: listens on 127.0.0.1 only, takes any number of
// clients, gives each its key and a world session in the shared realm, and
// serves them from one thread until it is stopped or its time is up.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tools/localworld/DemoWorld.h"
#include "tools/localworld/Realm.h"
#include "tools/world/GameData.h"
#include "tools/world/World.h"

namespace localworld {

class LocalWorldServer {
 public:
  LocalWorldServer(scripted::World world, scripted::GameData data, std::vector<Walker> walkers,
                   std::vector<Drop> drops);
  ~LocalWorldServer();
  LocalWorldServer(const LocalWorldServer&) = delete;
  LocalWorldServer& operator=(const LocalWorldServer&) = delete;

  // Listens on 127.0.0.1:port; port 0 takes a free one the client's server
  // list can name (scripted::listPortCandidates). Throws std::runtime_error
  // when it cannot.
  void listen(int port);
  int port() const { return port_; }
  // Serves until stop() or until `limit` has passed; then every connection
  // is closed and the port with them.
  void run(std::optional<std::chrono::milliseconds> limit = std::nullopt);
  // From any thread or a signal handler: run returns within 50 ms.
  void stop() { stop_.store(true); }
  // One line each: connections and what happens in the realm.
  void setLog(std::function<void(const std::string&)> log);
  // The realm; only while run is not running on another thread.
  Realm& realm() { return realm_; }

 private:
  class Connection;
  void accept();
  void serve(Connection& c);
  void say(const std::string& line) const;

  scripted::World world_;
  scripted::GameData data_;
  Realm realm_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::vector<std::unique_ptr<Connection>> connections_;
  int connected_ = 0;  // connections so far: each one's number in the log
  std::mt19937 random_{std::random_device{}()};  // the connections' keys
  std::function<void(const std::string&)> log_;
};

}  // namespace localworld
