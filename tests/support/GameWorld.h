#pragma once
// The scripted game world (tools/world) played for one recorded client
// connection: the test plays frames and calls step (or run, which bounds the
// frames and the wall-clock time), which hands the world the frames the
// client sent since the last call. Tests add, move and remove other
// characters of the zone.
//
// Given how to tell that the connection is quiet (quietWhen), each step lets
// the network settle before and after the world answers: what the client
// queued has reached the world before it answers, and what the world sent
// waits in the client for its next frame. A number of frames then means the
// same at any machine load.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "tests/support/GameData.h"
#include "tests/support/TestServer.h"
#include "tools/world/World.h"
#include "tools/world/WorldSession.h"

namespace testsupport {

class GameWorldServer {
 public:
  GameWorldServer(TestServer::Client& client, GameData data, World world)
      : client_(client), session_(client, std::move(data), std::move(world)), seen_(client.frames().size()) {}

  using Quiet = std::function<bool(const TestServer::Client&)>;

  // Answers the frames the client sent since the last call, the network
  // settled before and after.
  void step();
  // Plays frames until cond holds: each round one frame, then a step; at
  // most maxFrames rounds and 20 s. True when cond held.
  bool run(const std::function<void()>& frame, const std::function<bool()>& cond, int maxFrames = 1500);
  // How run tells that the connection is quiet (the instance's side of it
  // lies with the client's code: tests/client/support/Quiet.h).
  void quietWhen(Quiet quiet) { quiet_ = std::move(quiet); }
  // Waits until the connection is quiet, at most until deadline; true at
  // once when no test of quiet was given.
  bool settle(std::chrono::steady_clock::time_point deadline) const;

  void addPlayer(const PlayerSpec& p) { session_.addPlayer(p); }
  void movePlayer(int32_t id, int x, int y) { session_.movePlayer(id, x, y); }
  void removePlayer(int32_t id) { session_.removePlayer(id); }
  // A flight to a map, entered when the client asks to arrive.
  void transport(int seconds, int type, int toMap, int arrival) { session_.transport(seconds, type, toMap, arrival); }
  int transportRequests() const { return session_.transportRequests(); }
  // Sends any frame to the client.
  void send(int8_t command, const Bytes& payload) { client_.sendFrame(command, payload); }

  bool loggedIn() const { return session_.loggedIn(); }
  // ---- connection drops, logins and zones ----
  // Closes the client's connection now.
  void drop() { client_.close(); }
  // A server for another connection of the client that plays this world as
  // it stands now (the character back on the world's first map).
  // It answers that connection's frames from its first one on.
  std::unique_ptr<GameWorldServer> serveNext(TestServer::Client& next) {
    auto served = std::make_unique<GameWorldServer>(next, session_.data(), session_.world());
    served->seen_ = 0;
    served->quiet_ = quiet_;
    return served;
  }
  // Every login request of this connection, in order.
  const std::vector<scripted::Login>& logins() const { return session_.logins(); }
  // Every character-creation request, and the character in play (none
  // before the first map).
  const std::vector<scripted::NewCharacter>& creations() const { return session_.creations(); }
  const std::optional<scripted::OwnCharSpec>& character() const { return session_.character(); }
  int zone() const { return session_.zone(); }
  // The map the client was sent last (-1 before the first), and its arrival.
  int mapId() const { return session_.mapId(); }
  int arrival() const { return session_.arrival(); }
  int mapsSent() const { return session_.mapsSent(); }
  // The client's reports: positions (x, y as last known), map-change
  // requests (either command, the last one's command), ready-map messages.
  const std::vector<std::pair<int, int>>& moves() const { return session_.moves(); }
  int changeMapRequests() const { return session_.changeMapRequests(); }
  int8_t lastChangeCommand() const { return session_.lastChangeCommand(); }
  int finishLoadMaps() const { return session_.finishLoadMaps(); }
  // Every frame the client sent, as the server read it.
  TestServer::Client& client() { return client_; }
  World& world() { return session_.world(); }
  scripted::WorldTrade& trade() { return session_.trade(); }
  scripted::WorldBeans& beans() { return session_.beans(); }
  scripted::WorldPet& pet() { return session_.pet(); }
  // ---- death, revival and zones
  // The own character dies where it stands; a revival request brings it
  // back in its home map.
  void kill() { session_.death().kill(session_); }
  scripted::WorldDeath& death() { return session_.death(); }
  int zoneRequests() const { return session_.zoneRequests(); }
  // The chest and the shop.
  scripted::WorldShop& shop() { return session_.shop(); }
  scripted::WorldBoss& boss() { return session_.boss(); }
  const scripted::WorldTeleport& teleport() const { return session_.teleport(); }
  scripted::WorldQuest& quest() { return session_.quest(); }

 private:
  TestServer::Client& client_;
  scripted::WorldSession session_;
  size_t seen_;
  Quiet quiet_;
  // The longest one settling waits: the connection goes quiet in
  // microseconds, and a test then fails on what did not come.
  static constexpr std::chrono::seconds kSettleLimit{10};
};

}  // namespace testsupport
