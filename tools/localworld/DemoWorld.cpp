#include "tools/localworld/DemoWorld.h"

namespace localworld {

namespace {

using scripted::MapSpec;
using scripted::MobSpec;
using scripted::WaypointSpec;

// Tile bits (the client's TileMap::T_*): a tile to stand on, and walls.
constexpr int32_t kTop = 2;
constexpr int32_t kWalls = 4 | 8;
// The generated tile images: 1 grass, 2 earth, 3 stone ledge, 4 brick.
constexpr int kGrass = 1, kStone = 3, kBrick = 4;
// Monster templates of demoData's map set.
constexpr int kDinosaur = 0, kFlyingLizard = 1;
// Arrivals: the spaceship that brings a character, and a plain walk in.
constexpr int kBySpaceship = 1, kWalkIn = 0;
// The generated back item's part.
constexpr int kBackItem = 9;
// The first pixel row of a ground row, for tiles 24 pixels high.
constexpr int groundAt(int row) { return row * 24; }

MobSpec mob(int templateId, int32_t hp, int level, int x, int y) {
  MobSpec m;
  m.templateId = templateId;
  m.hp = m.maxHp = hp;
  m.level = level;
  m.x = x;
  m.y = y;
  return m;
}

// An exit at the left (x 0 to 40) or right (the last 40 pixels) edge of a
// map `width` tiles wide whose ground starts at y.
WaypointSpec exitAt(bool left, int width, int y, const char* name) {
  const int px = width * 24;
  return {left ? 0 : px - 40, y - 70, left ? 40 : px, y + 14, false, false, name};
}

constexpr Outfit kOutfitB{3, 4, 5, kBackItem};

MapSpec map(int id, const char* name, int bg, int x, int y) {
  MapSpec m;
  m.id = id;
  m.name = name;
  m.bg = bg;
  m.x = x;
  m.y = y;
  return m;
}

}  // namespace

scripted::PlayerSpec look(int32_t id, const std::string& name, int gender, const Outfit& o, int x, int y) {
  scripted::PlayerSpec p;
  p.id = id;
  p.name = name;
  p.gender = gender;
  p.head = o.head;
  p.leg = o.leg;
  p.body = o.body;
  p.bag = o.bag;
  p.x = x;
  p.y = y;
  return p;
}

scripted::World demoWorld() {
  scripted::World w = scripted::World::sample();
  w.me.name = "";
  w.me.gold = 1000;
  w.me.gems = 20;

  // Map 0: 32 x 14 tiles, grass in row 11; map 39: 30 x 12, grass in row 9;
  // map 40: stone in row 8; map 41: brick in row 7 (docs/data-formats.md).
  const int y0 = groundAt(11), y39 = groundAt(9), y40 = groundAt(8), y41 = groundAt(7);
  MapSpec village = map(0, "Làng Aru", 0, 150, y0);
  village.exits = {exitAt(true, 32, y0, "Đồi hoa cúc")};
  village.mobs = {mob(kDinosaur, 200, 1, 420, y0), mob(kDinosaur, 200, 1, 560, y0)};
  village.npcs = {{0, 260, y0, 0, 0}};
  MapSpec hill = map(39, "Đồi hoa cúc", 0, 560, y39);
  hill.exits = {exitAt(false, 30, y39, "Làng Aru"), exitAt(true, 30, y39, "Thung lũng đá")};
  hill.mobs = {mob(kDinosaur, 200, 2, 250, y39), mob(kFlyingLizard, 550, 3, 400, y39 - 40)};
  MapSpec valley = map(40, "Thung lũng đá", 4, 560, y40);
  valley.exits = {exitAt(false, 30, y40, "Đồi hoa cúc"), exitAt(true, 30, y40, "Thành gạch")};
  valley.mobs = {mob(kFlyingLizard, 550, 4, 300, y40 - 40), mob(kDinosaur, 200, 3, 480, y40)};
  MapSpec fort = map(41, "Thành gạch", 8, 560, y41);
  fort.exits = {exitAt(false, 30, y41, "Thung lũng đá")};
  fort.mobs = {mob(kDinosaur, 200, 4, 300, y41), mob(kDinosaur, 200, 4, 420, y41),
               mob(kFlyingLizard, 550, 5, 200, y41 - 40)};
  w.maps = {village, hill, valley, fort};

  // Walking west through an exit enters the next map at its east side, and
  // the other way round.
  const int east = 30 * 24 - 80, west = 80;
  w.routes = {
      {0, 0, 39, kWalkIn, std::pair{east, y39}},
      {39, 0, 0, kWalkIn, std::pair{west, y0}},
      {39, 1, 40, kWalkIn, std::pair{east, y40}},
      {40, 0, 39, kWalkIn, std::pair{west, y39}},
      {40, 1, 41, kWalkIn, std::pair{east, y41}},
      {41, 0, 40, kWalkIn, std::pair{west, y40}},
  };
  // Brick carries the walls and can be stood on as well.
  w.tileSets = {{{kTop, {kGrass, kStone}}, {kTop | kWalls, {kBrick}}}};
  w.firstMap = 0;
  w.firstArrival = kBySpaceship;
  return w;
}

scripted::GameData demoData() {
  scripted::GameData g = scripted::World::sampleData();
  g.map.mapNames.assign(42, "");
  g.map.mapNames[0] = "Làng Aru";
  g.map.mapNames[39] = "Đồi hoa cúc";
  g.map.mapNames[40] = "Thung lũng đá";
  g.map.mapNames[41] = "Thành gạch";
  // The NPC wears the generated NPC parts: 6 head, 7 leg, 8 body.
  g.map.npcs = {{"Ông Gohan", 6, 8, 7, {{"Nói chuyện"}}}};
  // The drops show the generated icons: 32101 a bean, 32100 gold.
  g.item.templates[kBeanTemplate].iconID = 32101;
  g.item.templates.push_back({9, 3, "Vàng", "", 0, 0, 32100, -1, false});
  return g;
}

std::vector<Walker> demoWalkers() {
  return {{look(1001, "Bulma", 1, kOutfitB, 300, groundAt(11)), 0, 200, 640},
          {look(1002, "Yamcha", 0, kOutfitA, 320, groundAt(9)), 39, 120, 600}};
}

std::vector<Drop> demoDrops() { return {{kBeanTemplate, "Đậu thần", 1, 1}, {kGoldTemplate, "Vàng", 20, 120}}; }

}  // namespace localworld
