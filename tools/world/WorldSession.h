#pragma once
// One client's conversation with the scripted world: it answers the login
// (and a guest registration) with the version check, the data requests with
// the data sets (GameDataServer), the ready message with the tile properties,
// the own character, its points and the first map (or, for an account without
// a character, the tile properties and the creation screen, and once the
// character is made, those), a map-change request (or the training maps'
// offline one) with the map clear and the map behind the exit, the arrival
// request of a flight it started with the flight's map, and it records the
// position reports; it answers the zone-list request with the world's zones,
// a zone change with the map in that zone, and a go-to-player request
// (WorldTeleport) for a character it placed with the map entered again at
// that character's place. Attacks, pick-ups, chat and
// monster-template requests go to the world's rules, when there are any;
// trade and upgrade requests to its WorldTrade; the chest, shop and drop
// requests to its WorldShop; a guide's menu, its entries and its
// destination list's row to its WorldGuides. A revival request of the dead
// character (WorldDeath) brings it back in its home map; the dead change no
// maps. The panel's list requests (friends, enemies, flags) get WorldLists'
// answers.
//
// The owner hands it every frame the client sends (onFrame); what it answers
// goes to the frame sink at once.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tools/world/FrameSink.h"
#include "tools/world/GameData.h"
#include "tools/world/World.h"
#include "tools/world/WorldBeans.h"
#include "tools/world/WorldCombat.h"
#include "tools/world/WorldDeath.h"
#include "tools/world/WorldGuides.h"
#include "tools/world/WorldLists.h"
#include "tools/world/WorldPet.h"
#include "tools/world/WorldShop.h"
#include "tools/world/WorldRules.h"
#include "tools/world/WorldTeleport.h"
#include "tools/world/WorldQuest.h"
#include "tools/world/WorldTrade.h"
#include "tools/world/WorldWear.h"

namespace scripted {

class WorldSession {
 public:
  WorldSession(FrameSink& out, GameData data, World world, WorldRules* rules = nullptr);

  void onFrame(const WireFrame& f);

  // Sends any frame to the client.
  void send(int8_t command, std::span<const uint8_t> payload) { out_.send(command, payload); }
  void addPlayer(const PlayerSpec& p);
  void movePlayer(int32_t id, int x, int y);
  void removePlayer(int32_t id);
  // Flies the character to a map: the flight (seconds, craft type) now, the
  // map once the client asks to arrive.
  void transport(int seconds, int type, int toMap, int arrival);

  bool loggedIn() const { return loggedIn_; }
  const Login& login() const { return login_; }
  // The login requests of this connection.
  const std::vector<Login>& logins() const { return logins_; }
  // The character-creation requests this connection sent.
  const std::vector<NewCharacter>& creations() const { return creations_; }
  // The zone the character is in on its current map.
  int zone() const { return zone_.value_or(-1); }
  const GameData& data() const { return data_; }
  // The zoom level the client reported (1 before it did).
  int zoom() const { return zoom_; }
  // The character in play; set once the client entered its first map.
  const std::optional<OwnCharSpec>& character() const { return me_; }
  PointsSpec& points() { return world_.points; }
  // The map the client was sent last (-1 before the first), and its arrival.
  int mapId() const { return mapId_; }
  int arrival() const { return arrival_; }
  int mapsSent() const { return mapsSent_; }
  // The character's place as last known.
  int x() const { return lastX_; }
  int y() const { return lastY_; }
  // The client's reports: positions (x, y as last known), map-change
  // requests (either command, the last one's command), ready-map messages.
  const std::vector<std::pair<int, int>>& moves() const { return moves_; }
  int changeMapRequests() const { return changeRequests_; }
  int8_t lastChangeCommand() const { return lastChangeCommand_; }
  int finishLoadMaps() const { return finishLoads_; }
  // The client's arrival requests of a flight.
  int transportRequests() const { return transportRequests_; }
  World& world() { return world_; }
  // The trading partner, shopkeeper and upgrading NPC.
  WorldTrade& trade() { return trade_; }
  // The healing beans, the clan's bean requests and the map chat.
  WorldBeans& beans() { return beans_; }
  // The own disciple's record, status requests and death.
  WorldPet& pet() { return pet_; }
  // The friend, enemy and flag lists the panel asked for.
  const WorldLists& lists() const { return lists_; }

  // ---- death and revival (WorldDeath), the chest and the shop (WorldShop)
  WorldDeath& death() { return death_; }
  WorldShop& shop() { return shop_; }
  // Takes the character to a map: it leaves its map (the rules hear it),
  // the map clear, then the map as entered through arrival at `at` (the
  // map's own place when none).
  void changeMap(int id, int arrival, std::optional<std::pair<int, int>> at);
  // The zone-change requests (each answered with the map again, in the
  // asked zone, at the character's place).
  int zoneRequests() const { return zoneRequests_; }
  // The bosses in zones and the zone changes.
  WorldBoss& boss() { return boss_; }
  // The go-to-player requests and the places of the characters placed.
  const WorldTeleport& teleport() const { return teleport_; }
  // The main quest and the NPC menus it answers.
  WorldQuest& quest() { return quest_; }
  // The NPCs that take the character to other maps.
  const WorldGuides& guides() const { return guides_; }

 private:
  // The account's character: the rules', else the world's own one, or none
  // for an account with a password where the world makes characters.
  std::optional<OwnCharSpec> characterOf();
  void onNotLogin(const WireFrame& f);
  void onNotMap(const WireFrame& f);
  void play(OwnCharSpec me);
  void enterMap(int id, int arrival, std::optional<std::pair<int, int>> at);
  void onMove(const WireFrame& f);
  void onChangeMap(int8_t command);
  void onAttack(const WireFrame& f);
  void onChangeZone(const WireFrame& f);

  FrameSink& out_;
  GameData data_;
  World world_;
  WorldRules* rules_;
  WorldTrade trade_{out_};
  WorldBeans beans_{out_};
  WorldQuest quest_{out_};
  WorldPet pet_{out_};
  WorldLists lists_{out_};
  WorldDeath death_;
  WorldShop shop_;
  WorldGuides guides_;
  // The zone the next map entry takes instead of the map's own.
  std::optional<int> nextZone_;
  int zoneRequests_ = 0;
  WorldBoss boss_{world_.boss};
  WorldTeleport teleport_;
  std::optional<GameDataServer> dataServer_;
  Login login_;
  bool loggedIn_ = false;
  bool ready_ = false;
  int zoom_ = 1;
  std::optional<OwnCharSpec> me_;
  // Fighting when the world plays alone and asks for it.
  std::optional<WorldCombat> combat_;
  // Wearing when the world plays alone and asks for it.
  std::optional<WorldWear> wear_;
  int mapId_ = -1;
  int arrival_ = -1;
  int mapsSent_ = 0;
  int changeRequests_ = 0;
  int8_t lastChangeCommand_ = 0;
  int finishLoads_ = 0;
  int transportRequests_ = 0;
  std::optional<std::pair<int, int>> flightTo_;  // map, arrival
  std::vector<std::pair<int, int>> moves_;
  int lastX_ = 0, lastY_ = 0;
  // Logins and the current zone.
  std::vector<Login> logins_;
  std::vector<NewCharacter> creations_;
  std::optional<int> zone_;
};

}  // namespace scripted
