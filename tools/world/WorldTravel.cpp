// The maps of the stand-in map graph, added to the sample world.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/world/World.h"

namespace scripted {

namespace {

struct TravelMap {
  int id;
  const char* name;
  std::vector<int> exitsTo;  // the chains' neighbours, in exit order
};

// Maps 0 and 39 are the sample's own; their first exits stay first.
const std::vector<TravelMap>& travelMaps() {
  static const std::vector<TravelMap> maps = {
      {0, "Làng Aru", {39, 21, 24}},
      {39, "Đồi hoa cúc", {0, 40}},
      {40, "Thung lũng đá", {39}},
      {7, "Làng Sương", {22, 25}},
      {14, "Làng Cát", {23, 26}},
      {21, "Nhà Sồi", {0}},
      {22, "Nhà Tùng", {7}},
      {23, "Nhà Bách", {14}},
      {24, "Trạm Đông", {0}},
      {25, "Trạm Lục", {7}},
      {26, "Trạm Cát", {14}},
      {84, "Chợ trời", {}},
      {19, "Thành cổ", {}},
      {109, "Đồng tuyết", {}},
      {5, "Đảo Rùa", {}},
  };
  return maps;
}

// Map 5's way out: a gate at a position, captioned with no map's name.
constexpr int kGateMap = 5;
constexpr int kGateTo = 40;
const WaypointSpec kGate{580, 180, 620, 240, false, false, "Cổng đá"};

// The client moves a character entering a map up to this far right of the
// place the map gives; an arrival beside an exit starts this far past it.
constexpr int kClientArrivalShift = 80;
constexpr int kArrivalGap = 20;

constexpr int kCapsuleNormal = 193;
constexpr int kCapsuleSpecial = 194;

std::string nameOf(int id) {
  for (const auto& m : travelMaps()) {
    if (m.id == id) return m.name;
  }
  return {};
}

// Exit i of an added map: 40 px wide, 200 px apart from x 100, so that an
// arrival right of one exit, shifted by the client, stays short of the next.
constexpr int kExitWidth = 40, kExitSpacing = 200;
static_assert(kArrivalGap + kClientArrivalShift < kExitSpacing - kExitWidth);
WaypointSpec exitTo(int to, size_t i) {
  const int x = 100 + static_cast<int>(i) * kExitSpacing;
  return {x, 200, x + kExitWidth, 280, false, false, nameOf(to)};
}

// Where a character coming from `from` enters `to`: right of the exit that
// leads back, so that the client does not walk straight back through it;
// right of the map's last exit when none leads back (a gate's arrival).
std::optional<std::pair<int, int>> arrivalBeside(const World& w, int from, int to) {
  const MapSpec* m = w.map(to);
  if (!m || m->exits.empty()) return std::nullopt;
  size_t beside = m->exits.size() - 1;
  for (const auto& r : w.routes) {
    if (r.fromMap == to && r.toMap == from && r.exit < m->exits.size()) beside = r.exit;
  }
  return std::pair{m->exits[beside].maxX + kArrivalGap, m->y};
}

}  // namespace

std::vector<std::string> World::travelMapNames() {
  int last = 0;
  for (const auto& m : travelMaps()) last = std::max(last, m.id);
  std::vector<std::string> names(static_cast<size_t>(last) + 1);
  for (const auto& m : travelMaps()) names[static_cast<size_t>(m.id)] = m.name;
  return names;
}

World World::travelSample() {
  World w = sample();
  const size_t sampleRoutes = w.routes.size();
  for (const auto& t : travelMaps()) {
    MapSpec* m = nullptr;
    for (auto& existing : w.maps) {
      if (existing.id == t.id) m = &existing;
    }
    if (!m) {
      MapSpec added;
      added.id = t.id;
      added.name = t.name;
      added.x = 60;
      added.y = 264;
      w.maps.push_back(added);
      m = &w.maps.back();
    }
    // The sample's own exits keep their places; the chains' others follow.
    for (size_t i = m->exits.size(); i < t.exitsTo.size(); ++i) {
      m->exits.push_back(exitTo(t.exitsTo[i], i));
      w.routes.push_back({t.id, i, t.exitsTo[i], 0});
    }
    if (t.id == kGateMap) {
      m->exits.push_back(kGate);
      w.routes.push_back({t.id, m->exits.size() - 1, kGateTo, 0});
    }
  }
  // The sample's own routes keep their entry places.
  for (size_t i = sampleRoutes; i < w.routes.size(); ++i) {
    auto& r = w.routes[i];
    r.at = arrivalBeside(w, r.fromMap, r.toMap);
  }
  return w;
}

GameData World::travelData() {
  GameData g = sampleData();
  g.map.mapNames = travelMapNames();
  auto& templates = g.item.templates;
  while (templates.size() <= kCapsuleSpecial) {
    const int id = static_cast<int>(templates.size());
    templates.push_back({27, 3, "Vật phẩm " + std::to_string(id), "", 0, 0, 600, -1, false});
  }
  templates[kCapsuleNormal] = {27, 3, "Viên nang", "Bay tới một nơi đã biết", 0, 0, 601, -1, false};
  templates[kCapsuleSpecial] = {27, 3, "Viên nang đặc biệt", "Bay tới một nơi đã biết", 0, 0, 602, -1, false};
  return g;
}

std::optional<Bytes> World::capsuleAnswer(const Bytes& useItem) const {
  // Type 0 from the bag (1) by template: index -1, then the template.
  constexpr int kUse = 0, kBag = 1, kByTemplate = -1;
  PayloadReader r(useItem);
  const int type = r.i8(), where = r.i8(), index = r.i8();
  // Only a use by template carries the template.
  if (!r.ok() || type != kUse || where != kBag || index != kByTemplate) return std::nullopt;
  const int templateId = r.i16();
  if (!r.ok()) return std::nullopt;
  if (templateId != kCapsuleNormal && templateId != kCapsuleSpecial) return std::nullopt;
  if (capsuleDestinations.empty()) return std::nullopt;
  PayloadWriter w;
  w.i8(static_cast<int>(capsuleDestinations.size()));
  for (const auto& [map, planet] : capsuleDestinations) w.utf(map).utf(planet);
  return w.bytes();
}

}  // namespace scripted
