#include "tools/localworld/GraphLayout.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/Resources.h"

namespace localworld {

namespace {

using scripted::MapGraph;
using scripted::MapSpec;
using scripted::NpcTrip;
using scripted::WaypointSpec;
using LinkType = MapGraph::LinkType;

constexpr int kTile = 24;
// An exit is 40 pixels wide, from 70 above the ground to 14 below; the edge
// exits stand 25 pixels inside the edge (the client leaves out an exit that
// starts nearer the west edge on the homes).
constexpr int kExitWidth = 40, kEdgeInset = 25, kExitAbove = 70, kExitBelow = 14;
// A gate spans 20 pixels either side of its place, from 36 above it to 24
// below.
constexpr int kGateHalf = 20, kGateAbove = 36, kGateBelow = 24;
// An arrival starts this far from the exit it came by.
constexpr int kArrivalGap = 20;
// The NPCs of a map stand this far apart.
constexpr int kNpcSpacing = 48;
// Races 0 to 2: a trip to the own home or station leads to one of three maps.
constexpr int kLastRace = 2;

[[noreturn]] void fail(int mapId, const std::string& why) {
  throw std::runtime_error("the local world's map " + std::to_string(mapId) + ": " + why);
}

struct TileMapFile {
  int width = 0, height = 0;
  std::vector<uint8_t> cells;
};

// The map file's size and cells (docs/data-formats.md, "Map file").
TileMapFile readTileMap(int mapId) {
  const std::string path = "res/mymap/" + std::to_string(mapId);
  const auto bytes = platform::Resources::readBytes(path);
  if (!bytes || bytes->size() < 2) fail(mapId, "no tile map " + path);
  TileMapFile f;
  f.width = (*bytes)[0];
  f.height = (*bytes)[1];
  if (f.width == 0 || f.height == 0 || bytes->size() < 2 + static_cast<size_t>(f.width * f.height)) {
    fail(mapId, path + " holds fewer cells than its size");
  }
  f.cells.assign(bytes->begin() + 2, bytes->begin() + 2 + f.width * f.height);
  return f;
}

// The top of the tiles that rise from the column's bottom row without a gap
// (a ledge above them is not the ground).
int groundOf(const TileMapFile& f, int mapId, int x) {
  const int column = std::clamp(x / kTile, 0, f.width - 1);
  const auto filled = [&](int row) { return f.cells[static_cast<size_t>(row * f.width + column)] != 0; };
  if (!filled(f.height - 1)) fail(mapId, "no ground at x " + std::to_string(x));
  int top = f.height - 1;
  while (top > 0 && filled(top - 1)) --top;
  return top * kTile;
}

// One map as it is laid out: its tile map, its exits (gates included) and
// where each leads.
struct Laid {
  TileMapFile file;
  MapSpec spec;
  std::vector<int> exitTo;
  std::vector<bool> isGate;
  int width() const { return file.width * kTile; }
};

// A character entering at x, moved up to the arrival shift right by the
// client, stands in no exit.
bool clearOfExits(const MapSpec& m, int x) {
  return std::all_of(m.exits.begin(), m.exits.end(), [x](const WaypointSpec& e) {
    return x + GraphLayout::kArrivalShift < e.minX || x > e.maxX;
  });
}

// The place nearest `preferred` (in steps of a tile) inside the map where an
// arrival stands clear of the exits and which is at least `spacing` from
// every place in `taken`.
int clearPlace(const Laid& l, int preferred, const std::vector<int>& taken = {}, int spacing = 0) {
  const int lowest = kEdgeInset + kExitWidth, highest = l.width() - kEdgeInset - kExitWidth - GraphLayout::kArrivalShift;
  const auto fits = [&](int x) {
    return x >= lowest && x <= highest && clearOfExits(l.spec, x) &&
           std::all_of(taken.begin(), taken.end(), [&](int t) { return std::abs(t - x) >= spacing; });
  };
  for (int step = 0; step <= l.width(); step += kTile) {
    if (fits(preferred + step)) return preferred + step;
    if (fits(preferred - step)) return preferred - step;
  }
  fail(l.spec.id, "no room clear of its exits");
}

WaypointSpec exitAt(const Laid& l, int centre, const std::string& caption) {
  const int ground = groundOf(l.file, l.spec.id, centre);
  return {centre - kExitWidth / 2, ground - kExitAbove, centre + kExitWidth / 2, ground + kExitBelow, false, false,
          caption};
}

const std::string& nameOf(const std::vector<std::string>& names, int mapId) {
  if (mapId < 0 || static_cast<size_t>(mapId) >= names.size() || names[static_cast<size_t>(mapId)].empty()) {
    fail(mapId, "no name in the world's map names");
  }
  return names[static_cast<size_t>(mapId)];
}

// The exits of a map: its chain neighbours, west, east and between, then
// the gates of its position links.
void layExits(Laid& l, const MapGraph& graph, const std::vector<std::string>& names) {
  const int id = l.spec.id, width = l.width();
  std::optional<int> west, east;
  std::vector<int> between;
  for (const auto& n : graph.neighbours(id)) {
    auto& edge = n.west ? west : east;
    if (!edge) {
      edge = n.map;
    } else {
      between.push_back(n.map);
    }
  }
  std::map<int, int> centreOf;
  if (west) centreOf[*west] = kEdgeInset + kExitWidth / 2;
  if (east) centreOf[*east] = width - kEdgeInset - kExitWidth / 2;
  for (size_t i = 0; i < between.size(); ++i) {
    centreOf[between[i]] = width * static_cast<int>(i + 1) / static_cast<int>(between.size() + 1);
  }
  // In the graph's reading order, as the client lists them.
  for (const auto& n : graph.neighbours(id)) {
    l.spec.exits.push_back(exitAt(l, centreOf.at(n.map), nameOf(names, n.map)));
    l.exitTo.push_back(n.map);
    l.isGate.push_back(false);
  }
  for (const auto& link : graph.links) {
    if (link.from != id || link.type != LinkType::Position || link.info.size() < 2) continue;
    const int x = link.info[0], y = link.info[1];
    if (x < 0 || x >= width || y < 0 || y >= l.file.height * kTile) {
      fail(id, "the position (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside it");
    }
    l.spec.exits.push_back({x - kGateHalf, y - kGateAbove, x + kGateHalf, y + kGateBelow, false, false,
                            nameOf(names, link.to)});
    l.exitTo.push_back(link.to);
    l.isGate.push_back(true);
  }
  auto spans = l.spec.exits;
  std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.minX < b.minX; });
  for (size_t i = 1; i < spans.size(); ++i) {
    if (spans[i].minX <= spans[i - 1].maxX) {
      fail(id, "the exits to " + spans[i - 1].name + " and " + spans[i].name + " overlap");
    }
  }
}

// The trips of the NPC links, and the market keeper's way to the own station.
std::vector<NpcTrip> tripsOf(const MapGraph& graph, const std::map<int, Laid>& laid) {
  std::vector<NpcTrip> trips;
  for (const auto& link : graph.links) {
    if (link.type == LinkType::NpcMenu && link.info.size() >= 2) {
      trips.push_back({link.from, link.info[0], std::vector<int>(link.info.begin() + 1, link.info.end()), std::nullopt,
                       link.to, GraphLayout::kBySpaceship, false});
    } else if (link.type == LinkType::NpcList && link.info.size() >= 3 && link.info[2] >= 0) {
      trips.push_back(
          {link.from, link.info[0], {link.info[1]}, link.info[2], link.to, GraphLayout::kBySpaceship, false});
    }
  }
  if (laid.contains(GraphLayout::kMarket) && laid.contains(GraphLayout::kFirstStation)) {
    trips.push_back({GraphLayout::kMarket, GraphLayout::kMarketKeeper, {GraphLayout::kMarketToStation}, std::nullopt,
                     GraphLayout::kFirstStation, GraphLayout::kBySpaceship, true});
  }
  return trips;
}

}  // namespace

int GraphLayout::groundAt(int mapId, int x) { return groundOf(readTileMap(mapId), mapId, x); }

void GraphLayout::apply(scripted::World& w, const MapGraph& graph, const std::vector<std::string>& names) {
  std::map<int, Laid> laid;
  for (const int id : graph.maps()) {
    Laid l;
    l.file = readTileMap(id);
    l.spec.id = id;
    l.spec.name = nameOf(names, id);
    layExits(l, graph, names);
    l.spec.x = clearPlace(l, l.width() / 2);
    l.spec.y = groundOf(l.file, id, l.spec.x);
    laid.emplace(id, std::move(l));
  }

  w.npcTrips = tripsOf(graph, laid);
  for (const auto& t : w.npcTrips) {
    const int last = t.toMap + (t.ownRace ? kLastRace : 0);
    for (int to = t.toMap; to <= last; ++to) {
      if (!laid.contains(to)) fail(to, "an NPC's trip leads there, but the graph names no such map");
    }
  }
  // Each trip's NPC stands in the map the trip starts from, beside the
  // map's own place.
  for (auto& [id, l] : laid) {
    std::vector<int> npcs, taken{l.spec.x};
    for (const auto& t : w.npcTrips) {
      if (t.fromMap == id && std::find(npcs.begin(), npcs.end(), t.npc) == npcs.end()) npcs.push_back(t.npc);
    }
    for (const int npc : npcs) {
      const int x = clearPlace(l, l.spec.x + kNpcSpacing, taken, kNpcSpacing);
      taken.push_back(x);
      l.spec.npcs.push_back({0, x, groundOf(l.file, id, x), npc, 0});
    }
  }

  // Through an exit: beside the exit that leads back (east of it, or west of
  // an east edge's), else at the map's own place.
  w.routes.clear();
  for (const auto& [id, l] : laid) {
    for (size_t i = 0; i < l.exitTo.size(); ++i) {
      const Laid& to = laid.at(l.exitTo[i]);
      std::optional<int> x;
      for (size_t back = 0; back < to.exitTo.size() && !l.isGate[i]; ++back) {
        if (to.exitTo[back] != id || to.isGate[back]) continue;
        const WaypointSpec& e = to.spec.exits[back];
        const bool eastEdge = e.maxX == to.width() - kEdgeInset;
        x = clearPlace(to, eastEdge ? e.minX - kArrivalGap - kArrivalShift : e.maxX + kArrivalGap);
      }
      const int ax = x.value_or(to.spec.x);
      w.routes.push_back({id, i, to.spec.id, kWalkIn, std::pair{ax, groundOf(to.file, to.spec.id, ax)}});
    }
  }
  w.maps.clear();
  for (auto& [id, l] : laid) w.maps.push_back(std::move(l.spec));
}

}  // namespace localworld
