#pragma once
// The scripted game world's description: the payloads the world writes for
// the own character, the other characters, the maps and their contents, and
// the sample world the tests play in. Written from the protocol
// description, independently of the client's readers.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/world/GameData.h"
#include "tools/world/Payload.h"
#include "tools/world/WorldBoss.h"
#include "tools/world/WorldZone.h"

namespace scripted {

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
constexpr int8_t NO_CHARACTER = 2;
constexpr int8_t CREATE_CHAR = 2;  // NOT_MAP sub-command
constexpr int8_t CLIENT_INFO = 2;  // NOT_LOGIN sub-command
constexpr int8_t GUEST_LOGIN = -101;  // a guest registration, and its answer
constexpr int8_t MOB_TEMPLATE = 11;
constexpr int8_t MOB_HP = -9;
constexpr int8_t NPC_DIE = -12;
constexpr int8_t NPC_LIVE = -13;
constexpr int8_t NPC_ATTACK_ME = -11;
constexpr int8_t NPC_ATTACK_PLAYER = -10;
constexpr int8_t PLAYER_ATTACK_NPC = 54;
constexpr int8_t ITEMMAP_MYPICK = -20;
constexpr int8_t ITEMMAP_PLAYERPICK = -19;
constexpr int8_t BAG = -36;
constexpr int8_t CHAT_MAP = 44;
// Pictures: an icon (its id as an int, then the picture), a background
// item's picture (its id as a short, then the picture).
constexpr int8_t REQUEST_ICON = -67;
constexpr int8_t BACKGROUND_TEMPLATE = -32;
// Requests of the client.
constexpr int8_t CHAR_MOVE = -7;
constexpr int8_t REQUEST_CHANGE_MAP = -23;
constexpr int8_t GET_MAP_OFFLINE = -33;  // the map change out of a training map
constexpr int8_t FINISH_LOAD_MAP = -39;
// The flight between planets: the world starts it, the client asks to arrive.
constexpr int8_t TRANSPORT = -105;
// The capsule: its use, and the destination list that answers it.
constexpr int8_t USE_ITEM = -43;
constexpr int8_t MAP_TRASPORT = -91;
// Wearing: the client's item request, and the worn items that answer it.
constexpr int8_t GET_ITEM = -40;
constexpr int8_t BODY = -37;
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
  static constexpr int kNoBag = -1;  // no back item (the byte 255)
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

// Exit `exit` of map `fromMap` leads to map `toMap`, entered with `arrival`
// at `at` (the map's own entry place when none).
struct Route {
  int fromMap = 0;
  size_t exit = 0;
  int toMap = 0;
  int arrival = 0;
  std::optional<std::pair<int, int>> at = std::nullopt;
};

// A trip an NPC offers (WorldGuides): in map `fromMap`, the entries
// `entries` of NPC `npc`'s menu taken in turn take the character to map
// `toMap`, entered with `arrival` at the map's own place; with a `row`, the
// last entry opens a destination list whose row `row` does.
struct NpcTrip {
  int fromMap = 0, npc = 0;
  std::vector<int> entries;
  std::optional<int> row = std::nullopt;
  int toMap = 0;
  int arrival = 0;
  // toMap is the first race's map: a character of race g goes to toMap + g
  // (its own home or station).
  bool ownRace = false;
};

// Fighting answered by the world playing alone (WorldCombat): the damage of
// every hit, the template of the item a dying monster drops and the text of
// its pick-up message.
struct FightSpec {
  int32_t damage = 50;
  int dropTemplate = 0;
  std::string pickText = "Bạn nhặt được vật phẩm";
};

// Item requests answered by the world playing alone (WorldWear): the
// templates whose items it never moves.
struct WearSpec {
  std::vector<int> refusedTemplates;
};

struct World {
  OwnCharSpec me;
  // Attacks and pick-ups are answered only when set.
  std::optional<FightSpec> fight;
  // Item requests are answered only when set.
  std::optional<WearSpec> wear;
  PointsSpec points;
  std::vector<MapSpec> maps;
  std::vector<Route> routes;
  // The trips the NPCs of the maps offer.
  std::vector<NpcTrip> npcTrips;
  std::vector<TileSetSpec> tileSets;
  int firstMap = 0;
  int firstArrival = 0;
  // Played alone: an account that logs in with a password has no character
  // yet; the client makes one on the creation screen, and the world plays
  // its own character under the name and race chosen.
  bool createsCharacters = false;
  // The zones every map has (the zone list's answer).
  std::vector<ZoneSpec> zones;
  // Bosses standing in zones, and how zone changes are answered (WorldBoss).
  BossWorldSpec boss;

  const MapSpec* map(int id) const;
  // The generated map 0 ("Làng Aru": exit at its left edge to map 39) and
  // creation map 39 ("Đồi hoa cúc": exit at its right edge back to map 0) of
  // tile set 1; map 39 is entered by spaceship (arrival 1), map 0 at once
  // (arrival 2). The own character wears outfit A of the generated parts.
  static World sample();
  // GameData::sample with the generated part table and item templates
  // that wear outfit A (body part 2, leg part 1).
  static GameData sampleData();

  // ---- the travel maps (WorldTravel.cpp)
  // The sample world with the maps of the stand-in map graph
  // (assets/TextData, docs/data-formats.md): the three races' homes,
  // villages and stations, the market, the city, the cold plain, an island
  // and map 40, each with an exit for every neighbour of the graph's exit
  // chains, captioned with the neighbour's name. Maps 0 and 39 keep their
  // first exit and get the chains' others after it. A character arriving
  // through an added exit enters beside the exit that leads back, clear of
  // it even after the client's arrival shift.
  static World travelSample();
  // sampleData with a map-name table that names those maps by id, and item
  // templates up to the capsules (193 normal, 194 special).
  static GameData travelData();
  // The map names of travelData by id ("" for an id without a map).
  static std::vector<std::string> travelMapNames();
  // The capsule's destinations, each a map and a planet caption: the use of
  // a capsule by its template (193 or 194) is answered with them. An empty
  // list is not answered, as an answer that never comes.
  std::vector<std::pair<std::string, std::string>> capsuleDestinations;
  // The destination list for this item use (byte n, then per destination
  // UTF map and UTF planet), or none when it is not a capsule's use or there
  // is nothing to answer.
  std::optional<Bytes> capsuleAnswer(const Bytes& useItem) const;

  // ---- the healing beans (WorldBeans.cpp)
  // The sample world entered at the own character's home (map 21, the
  // sample's first map under that id, without exits), where its tree grows.
  static World beansSample();

  // ---- the main quest (WorldQuest.cpp)
  // beansSample with the quest giver (NPC 0) at home and map 5, a field like
  // the home without NPCs.
  static World questSample();
};

}  // namespace scripted
