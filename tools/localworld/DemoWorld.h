#pragma once
// The local world's contents: the maps of the map graph the client ships,
// joined by exits, gates and NPCs that fly characters between them
// (GraphLayout), monsters to fight on the fields, an NPC and characters
// walking about in the village, and the data sets the client downloads.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/world/GameData.h"
#include "tools/world/World.h"

namespace localworld {

// Another character the world walks to and fro between two places of a map.
struct Walker {
  scripted::PlayerSpec look;
  int mapId = 0;
  int minX = 0, maxX = 0;
};

// Item templates of the drops (ids in demoData's item set).
constexpr int kBeanTemplate = 2;
constexpr int kGoldTemplate = 4;

// What a monster may leave when it dies: one of these, picked at random.
struct Drop {
  int templateId = 0;
  std::string name;
  int minQuantity = 1, maxQuantity = 1;
};

// The generated parts a character wears (ZQ_part): outfit A, which the
// clothes every character starts in show, has parts 0 to 2.
struct Outfit {
  int head, leg, body, bag;
};
constexpr Outfit kOutfitA{0, 1, 2, scripted::PlayerSpec::kNoBag};

// Another character as the world shows it.
scripted::PlayerSpec look(int32_t id, const std::string& name, int gender, const Outfit& outfit, int x, int y);

// The map graph's maps (GraphLayout); a character enters map 0, the
// village, from a spaceship. Throws std::runtime_error when the graph and
// the tile maps do not make a world (GraphLayout::apply).
scripted::World demoWorld();
scripted::GameData demoData();
std::vector<Walker> demoWalkers();
std::vector<Drop> demoDrops();

}  // namespace localworld
