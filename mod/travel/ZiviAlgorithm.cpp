#include "mod/travel/ZiviAlgorithm.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

#include "mod/travel/ZiviData.h"
#include "platform/GameError.h"

namespace CLIENT_NS {

namespace {

constexpr int kUnreached = std::numeric_limits<int>::max();

}  // namespace

int ZiviAlgorithm::cost(const MapNext& link) {
  const bool wandering = link.type == TypeMapNext::NpcMenu && !link.info.empty() && link.info.front() == kWanderingNpc;
  return wandering ? kCostWanderingNpc : kCostLink;
}

std::optional<std::vector<MapNext>> ZiviAlgorithm::findWay(int mapStart, int mapEnd) {
  const auto graph = ziviData;
  if (!graph) throw GameError("ziviData is null");
  return findWay(*graph, mapStart, mapEnd);
}

std::optional<std::vector<MapNext>> ZiviAlgorithm::findWay(const ZiviData& graph, int mapStart, int mapEnd) {
  const int n = graph.size();
  if (mapStart < 0 || mapEnd < 0 || mapStart >= n || mapEnd >= n) return std::nullopt;

  std::vector<int> distance(static_cast<size_t>(n), kUnreached);
  std::vector<char> visited(static_cast<size_t>(n), 0);
  std::vector<const MapNext*> arrival(static_cast<size_t>(n), nullptr);
  distance[static_cast<size_t>(mapStart)] = 0;

  // Maps are taken by (distance, id), lowest first: the order of a scan for
  // the unvisited map of least distance, lowest id among equals, without
  // the scan. Each entry is the pair as one number, distance in the high
  // half. An entry whose map has since been reached cheaper, or was taken
  // already, is passed over.
  const auto entry = [](int d, int map) { return (static_cast<uint64_t>(d) << 32) | static_cast<uint32_t>(map); };
  std::vector<uint64_t> room;
  room.reserve(static_cast<size_t>(n) * 2);
  std::priority_queue<uint64_t, std::vector<uint64_t>, std::greater<>> open(std::greater<>{}, std::move(room));
  open.push(entry(0, mapStart));
  while (!open.empty()) {
    const uint64_t top = open.top();
    open.pop();
    const int d = static_cast<int>(top >> 32);
    const auto m = static_cast<size_t>(top & 0xFFFFFFFFu);
    if (visited[m] || d != distance[m]) continue;
    for (const MapNext& link : graph.links[m]) {
      if (link.to < 0 || link.to >= n) continue;
      const auto to = static_cast<size_t>(link.to);
      const int reach = d + cost(link);
      if (reach < distance[to]) {
        distance[to] = reach;
        arrival[to] = &link;
        open.push(entry(reach, link.to));
      }
    }
    visited[m] = 1;
  }

  if (distance[static_cast<size_t>(mapEnd)] == kUnreached) return std::nullopt;
  std::vector<MapNext> route;
  for (int at = mapEnd; at != mapStart;) {
    const MapNext* link = arrival[static_cast<size_t>(at)];
    if (!link) return std::nullopt;
    route.push_back(*link);
    at = link->mapStart;
    // A link filed under another map than its own start could lead round.
    if (at < 0 || at >= n || route.size() > static_cast<size_t>(n)) return std::nullopt;
  }
  std::reverse(route.begin(), route.end());
  if (route.empty() || route.front().mapStart != mapStart) return std::nullopt;
  return route;
}

}  // namespace CLIENT_NS
