#include "tools/localworld/DemoWorld.h"

#include <stdexcept>

#include "tools/localworld/GraphLayout.h"
#include "tools/world/MapGraph.h"

namespace localworld {

namespace {

using scripted::MapSpec;
using scripted::MobSpec;

// Tile bits (the client's TileMap::T_*): a tile to stand on, and walls.
constexpr int32_t kTop = 2;
constexpr int32_t kWalls = 4 | 8;
// The generated tile images: 1 grass, 2 earth, 3 stone ledge, 4 brick.
constexpr int kGrass = 1, kStone = 3, kBrick = 4;
// Monster templates of demoData's map set.
constexpr int kDinosaur = 0, kFlyingLizard = 1;
// A flying monster keeps this far above the ground.
constexpr int kFlyHeight = 40;
// The NPCs of the map graph's links (the market keeper is GraphLayout's).
constexpr int kStationKeeper = 11, kGuide = 12, kCityGuard = 13, kWanderer = 38, kLastNpc = kWanderer;
// The generated back item's part.
constexpr int kBackItem = 9;

MobSpec mob(int templateId, int32_t hp, int level, int x, int y) {
  MobSpec m;
  m.templateId = templateId;
  m.hp = m.maxHp = hp;
  m.level = level;
  m.x = x;
  m.y = y;
  return m;
}

constexpr Outfit kOutfitB{3, 4, 5, kBackItem};

MapSpec& mapOf(scripted::World& w, int id) {
  for (auto& m : w.maps) {
    if (m.id == id) return m;
  }
  throw std::runtime_error("the local world has no map " + std::to_string(id));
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
  // The maps, their exits and the NPCs that fly characters about: those of
  // the map graph the client ships, so that every trip it plans is there.
  GraphLayout::apply(w, scripted::MapGraph::shipped(), scripted::World::travelMapNames());

  // Monsters stand on the ground (flying ones 40 pixels above it).
  const auto mobOn = [](int mapId, int templateId, int32_t hp, int level, int x, bool flying = false) {
    return mob(templateId, hp, level, x, GraphLayout::groundAt(mapId, x) - (flying ? kFlyHeight : 0));
  };
  // The village: a character comes by spaceship to its west side, where
  // Ông Gohan stands.
  MapSpec& village = mapOf(w, 0);
  village.x = 150;
  village.y = GraphLayout::groundAt(0, village.x);
  village.mobs = {mobOn(0, kDinosaur, 200, 1, 420), mobOn(0, kDinosaur, 200, 1, 560)};
  village.npcs.push_back({0, 260, GraphLayout::groundAt(0, 260), 0, 0});
  mapOf(w, 39).mobs = {mobOn(39, kDinosaur, 200, 2, 250), mobOn(39, kFlyingLizard, 550, 3, 400, true)};
  MapSpec& valley = mapOf(w, 40);
  valley.bg = 4;
  valley.mobs = {mobOn(40, kFlyingLizard, 550, 4, 300, true), mobOn(40, kDinosaur, 200, 3, 480)};
  MapSpec& island = mapOf(w, 5);
  island.bg = 8;
  island.mobs = {mobOn(5, kDinosaur, 200, 4, 200), mobOn(5, kDinosaur, 200, 4, 420),
                 mobOn(5, kFlyingLizard, 550, 5, 300, true)};
  MapSpec& cold = mapOf(w, 109);
  cold.bg = 4;
  cold.mobs = {mobOn(109, kFlyingLizard, 550, 6, 200, true), mobOn(109, kFlyingLizard, 550, 6, 520, true)};

  // Brick carries the walls and can be stood on as well.
  w.tileSets = {{{kTop, {kGrass, kStone}}, {kTop | kWalls, {kBrick}}}};
  w.firstMap = 0;
  w.firstArrival = GraphLayout::kBySpaceship;
  return w;
}

scripted::GameData demoData() {
  scripted::GameData g = scripted::World::sampleData();
  g.map.mapNames = scripted::World::travelMapNames();
  // The NPCs wear the generated NPC parts: 6 head, 7 leg, 8 body. Template
  // ids are the NPCs' ids; the ones no map holds are unnamed.
  const auto npc = [](const char* name) { return scripted::NpcTemplateSpec{name, 6, 8, 7, {{"Nói chuyện"}}}; };
  g.map.npcs.assign(kLastNpc + 1, scripted::NpcTemplateSpec{"", 6, 8, 7, {}});
  g.map.npcs[0] = npc("Ông Gohan");
  g.map.npcs[GraphLayout::kMarketKeeper] = npc("Chủ chợ");
  g.map.npcs[kStationKeeper] = npc("Trưởng trạm");
  g.map.npcs[kGuide] = npc("Người dẫn đường");
  g.map.npcs[kCityGuard] = npc("Lính gác thành");
  g.map.npcs[kWanderer] = npc("Kẻ lang thang");
  // The drops show the generated icons: 32101 a bean, 32100 gold.
  g.item.templates[kBeanTemplate].iconID = 32101;
  g.item.templates.push_back({9, 3, "Vàng", "", 0, 0, 32100, -1, false});
  return g;
}

std::vector<Walker> demoWalkers() {
  return {{look(1001, "Bulma", 1, kOutfitB, 300, GraphLayout::groundAt(0, 300)), 0, 200, 640},
          {look(1002, "Yamcha", 0, kOutfitA, 320, GraphLayout::groundAt(39, 320)), 39, 120, 600}};
}

std::vector<Drop> demoDrops() { return {{kBeanTemplate, "Đậu thần", 1, 1}, {kGoldTemplate, "Vàng", 20, 120}}; }

}  // namespace localworld
