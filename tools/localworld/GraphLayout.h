#pragma once
// The local world's maps laid out from the map graph the client ships, so
// that every link the client's travel may take is there and no map of the
// world is missing from the graph:
// - one map for every map the graph names, named from the world's map names,
//   as wide as its tile map (res/mymap/{id}) and standing on its ground;
// - an exit on the ground for every chain neighbour, captioned with its name:
//   a neighbour before the map in a chain at the west edge, one after it at
//   the east edge, and any more between them; a gate captioned with the
//   target's name at every position link's place;
// - the NPC of every menu and destination-list link in the map it starts
//   from, with the trips it offers, and the market keeper's way to the own
//   station that the client adds for every character.
// Walking through an exit enters the map behind it beside the exit that
// leads back, clear of every exit even after the client's arrival shift; an
// NPC's trip and a gate end at the target's own place, clear of its exits.
#include <string>
#include <vector>

#include "tools/world/MapGraph.h"
#include "tools/world/World.h"

namespace localworld {

struct GraphLayout {
  // The market, its keeper's menu entry to the own station, and the first
  // race's station (the client's own link, docs/data-formats.md).
  static constexpr int kMarket = 84, kMarketKeeper = 10, kMarketToStation = 0, kFirstStation = 24;
  // How a character comes in: walking, or by spaceship (an NPC's flight).
  static constexpr int kWalkIn = 0, kBySpaceship = 1;
  // The client moves an arriving character up to this far right of the
  // place the map gives.
  static constexpr int kArrivalShift = 80;

  // Replaces the world's maps, routes and NPC trips with those of the graph.
  // Throws std::runtime_error naming the map when the graph names a map
  // without a name or a tile map, a position outside its map, or a map with
  // no room for its exits, places and NPCs.
  static void apply(scripted::World& w, const scripted::MapGraph& graph, const std::vector<std::string>& names);

  // The top of the ground at pixel column x of the map's tile map: of the
  // tiles rising without a gap from its bottom row (a ledge above is not
  // the ground). Throws std::runtime_error as above.
  static int groundAt(int mapId, int x);
};

}  // namespace localworld
