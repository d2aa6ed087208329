#pragma once
// A game world as the scripted server plays it for one client connection:
// it answers the login with the version check, the data requests with the
// data sets (GameDataServer), the ready message with the tile properties, the
// own character, its points and the first map, a map-change request (or the
// training maps' offline one) with the map clear and the map behind the exit,
// and it records the position reports. Tests add, move and remove other characters of the zone.
//
// The payloads are written from the protocol description, independently of
// the client's readers. Everything is step-driven: the test plays frames and
// calls step (or run, which bounds the frames and the wall-clock time).
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/GameData.h"
#include "tests/support/TestServer.h"

namespace testsupport {

// Command and sub-command numbers of the world exchange.
namespace worldcmd {
constexpr int8_t NOT_LOGIN = -29;
constexpr int8_t LOGIN = 0;
constexpr int8_t SUB_COMMAND = -30;
constexpr int8_t ME_LOAD_ALL = 0;
constexpr int8_t ME_LOAD_POINT = -42;
constexpr int8_t TILE_SET = -82;
constexpr int8_t MAP_INFO = -24;
constexpr int8_t MAP_CLEAR = -22;
constexpr int8_t TELEPORT = -65;
constexpr int8_t PLAYER_ADD = -5;
constexpr int8_t PLAYER_MOVE = -7;
constexpr int8_t PLAYER_REMOVE = -6;
// Requests of the client.
constexpr int8_t CHAR_MOVE = -7;
constexpr int8_t REQUEST_CHANGE_MAP = -23;
constexpr int8_t GET_MAP_OFFLINE = -33;  // the map change out of a training map
constexpr int8_t FINISH_LOAD_MAP = -39;
}  // namespace worldcmd

// An item record; template -1 is an empty slot.
struct ItemSpec {
  int templateId = -1;
  int32_t quantity = 1;
  std::string info, content;
  std::vector<std::pair<int, int>> options;  // option template id, parameter
};
// Writes one record (an option count of at most 127 reads the same signed or
// unsigned).
void writeItem(PayloadWriter& w, const ItemSpec& item);

// The own character's full load (SUB_COMMAND sub-command 0).
struct OwnCharSpec {
  int32_t id = 1;
  int taskId = 0, gender = 0, head = 0;
  std::string name = "tester";
  int pk = 0, typePk = 0;
  int64_t power = 0;
  int buffHp = 0, buffMp = 0, classId = 0;
  std::vector<int> skills;
  int64_t gold = 0;
  int32_t boundGems = 0, gems = 0;
  std::vector<ItemSpec> body, bag, box;
  std::vector<std::pair<int, int>> headAvatars;
  std::array<int, 3> mascot{};
  bool fused = false;
  int32_t serverSeconds = 0;
  int newMember = 0;
  int aura = -1, setEffect = -1, hat = -1;
  Bytes bytes() const;  // the envelope's payload, sub-command first
};

// The own character's points (ME_LOAD_POINT).
struct PointsSpec {
  int32_t hpBase = 100, mpBase = 100, damBase = 10, hpFull = 100, mpFull = 100, hp = 100, mp = 100;
  int speed = 4;
  int32_t damFull = 10, defFull = 1;
  int critFull = 0;
  int64_t potential = 0;
  int expForOneAdd = 1, defBase = 1, critBase = 0;
  Bytes bytes() const;
};

// Another character of the zone (PLAYER_ADD).
struct PlayerSpec {
  int32_t id = 0;
  int32_t clanId = -1;
  int level = 1;
  bool invisible = false;
  int typePk = 0, classId = 0, gender = 0, head = 3;
  std::string name;
  int32_t hp = 100, maxHp = 100;
  int body = 5, leg = 4, bag = 0;
  int x = 0, y = 0;
  int buffHp = 0, buffMp = 0;
  std::vector<std::array<int32_t, 4>> effects;  // template, start, length, parameter
  int arrival = 0, monkey = 0, mount = -1, flag = 0;
  bool fused = false;
  int aura = -1, setEffect = -1, hat = -1;
  Bytes bytes() const;
};

struct WaypointSpec {
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool isEnter = false, isOffline = false;
  std::string name;
};
struct MobSpec {
  bool isDisable = false, isDontMove = false, isFire = false, isIce = false, isWind = false;
  int templateId = 0, sys = 0;
  int32_t hp = 100;
  int level = 1;
  int32_t maxHp = 100;
  int x = 0, y = 0, status = 2, levelBoss = 0;
  bool isBoss = false;
};
struct NpcSpec {
  int status = 0, x = 0, y = 0, templateId = 0, avatar = 0;
};
struct GroundItemSpec {
  int itemId = 0, templateId = 0, x = 0, y = 0;
  int32_t owner = -1;
  int range = 0;  // sent only for owner -2
};
struct BgItemSpec {
  int templateId = 0, x = 0, y = 0;
};

// One map as the server describes it (MAP_INFO); x, y is where the own
// character enters it.
struct MapSpec {
  int id = 0, planet = 0, tileSet = 1, bg = 0, type = 0;
  std::string name;
  int zone = 0;
  int x = 0, y = 0;
  std::vector<WaypointSpec> exits;
  std::vector<MobSpec> mobs;
  std::vector<NpcSpec> npcs;
  std::vector<GroundItemSpec> items;
  std::vector<BgItemSpec> bgItems;
  std::vector<std::pair<std::string, std::string>> effects;
  int bgType = 0;
  bool doubleMap = false;
  // The map contents, from the own position to the arrival byte.
  Bytes contents(int arrival) const;
  Bytes mapInfo(int arrival) const;
};

// A tile set's property entries: bits and the tile image numbers carrying them.
using TileSetSpec = std::vector<std::pair<int32_t, std::vector<int>>>;
Bytes tileSet(const std::vector<TileSetSpec>& sets);
Bytes playerMove(int32_t id, int x, int y);
Bytes playerRemove(int32_t id);

// Exit `exit` of map `fromMap` leads to map `toMap`, entered with `arrival`.
struct Route {
  int fromMap = 0;
  size_t exit = 0;
  int toMap = 0;
  int arrival = 0;
};

struct World {
  OwnCharSpec me;
  PointsSpec points;
  std::vector<MapSpec> maps;
  std::vector<Route> routes;
  std::vector<TileSetSpec> tileSets;
  int firstMap = 0;
  int firstArrival = 0;

  const MapSpec* map(int id) const;
  // The generated map 0 ("Làng Aru": exit at its left edge to map 39) and
  // creation map 39 ("Đồi hoa cúc": exit at its right edge back to map 0) of
  // tile set 1; map 39 is entered by spaceship (arrival 1), map 0 at once
  // (arrival 2). The own character wears outfit A of the generated parts.
  static World sample();
  // GameData::sample with the generated part table and item templates
  // that wear outfit A (body part 2, leg part 1).
  static GameData sampleData();
};

class GameWorldServer {
 public:
  GameWorldServer(TestServer::Client& client, GameData data, World world);

  // Answers the frames the client sent since the last call.
  void step();
  // Plays frames until cond holds: each round one frame, then a step; at most
  // maxFrames rounds and 20 s. True when cond held.
  bool run(const std::function<void()>& frame, const std::function<bool()>& cond, int maxFrames = 1500);

  void addPlayer(const PlayerSpec& p);
  void movePlayer(int32_t id, int x, int y);
  void removePlayer(int32_t id);
  // Sends any frame to the client.
  void send(int8_t command, const Bytes& payload) { client_.sendFrame(command, payload); }

  bool loggedIn() const { return loggedIn_; }
  // The map the client was sent last (-1 before the first), and its arrival.
  int mapId() const { return mapId_; }
  int arrival() const { return arrival_; }
  int mapsSent() const { return mapsSent_; }
  // The client's reports: positions (x, y as last known), map-change
  // requests (either command, the last one's command), ready-map messages.
  const std::vector<std::pair<int, int>>& moves() const { return moves_; }
  int changeMapRequests() const { return changeRequests_; }
  int8_t lastChangeCommand() const { return lastChangeCommand_; }
  int finishLoadMaps() const { return finishLoads_; }
  // Every frame the client sent, as the server read it.
  TestServer::Client& client() { return client_; }
  World& world() { return world_; }

 private:
  void enterMap(int id, int arrival);
  void onMove(const WireFrame& f);
  void onChangeMap(int8_t command);

  TestServer::Client& client_;
  GameData data_;
  World world_;
  std::optional<GameDataServer> dataServer_;
  size_t seen_ = 0;
  bool loggedIn_ = false;
  bool ready_ = false;
  int mapId_ = -1;
  int arrival_ = -1;
  int mapsSent_ = 0;
  int changeRequests_ = 0;
  int8_t lastChangeCommand_ = 0;
  int finishLoads_ = 0;
  std::vector<std::pair<int, int>> moves_;
  int lastX_ = 0, lastY_ = 0;
};

}  // namespace testsupport
