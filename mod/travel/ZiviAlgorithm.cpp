#include "mod/travel/ZiviAlgorithm.h"

#include <algorithm>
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
  // the scan. An entry whose map has since been reached cheaper, or was
  // taken already, is passed over.
  using Entry = std::pair<int, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.emplace(0, mapStart);
  while (!open.empty()) {
    const auto [d, map] = open.top();
    open.pop();
    const auto m = static_cast<size_t>(map);
    if (visited[m] || d != distance[m]) continue;
    for (const MapNext& link : graph.links[m]) {
      if (link.to < 0 || link.to >= n) continue;
      const auto to = static_cast<size_t>(link.to);
      const int reach = d + cost(link);
      if (reach < distance[to]) {
        distance[to] = reach;
        arrival[to] = &link;
        open.emplace(reach, link.to);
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
