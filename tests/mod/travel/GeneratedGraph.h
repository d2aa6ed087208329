#pragma once
// Map graphs made from a seed, for comparing route searches and timing them:
// an exit chain through every map (both ways), then one-way NPC-menu links
// between random maps, every seventh of them through the wandering NPC 38,
// and a few links whose target lies outside the graph; and the search as
// the plain scan that the route search's order stands for.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>
#include <memory>
#include <random>

#include "mod/travel/ZiviAlgorithm.h"
#include "mod/travel/ZiviData.h"

namespace traveltest {

struct GraphShape {
  int maps = 300;
  int menuLinks = 300;
  int chainBreaks = 0;  // this many random gaps in the exit chain
};

inline std::shared_ptr<CLIENT_NS::ZiviData> generatedGraph(uint32_t seed, GraphShape shape = {}) {
  using CLIENT_NS::TypeMapNext;
  auto g = std::make_shared<CLIENT_NS::ZiviData>(shape.maps);
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> map(0, shape.maps - 1);
  std::vector<char> broken(static_cast<size_t>(shape.maps), 0);
  for (int i = 0; i < shape.chainBreaks; ++i) broken[static_cast<size_t>(map(rng))] = 1;
  for (int m = 0; m + 1 < shape.maps; ++m) {
    if (broken[static_cast<size_t>(m)]) continue;
    g->links[static_cast<size_t>(m)].push_back({m, m + 1, TypeMapNext::AutoWaypoint, {}});
    g->links[static_cast<size_t>(m + 1)].push_back({m + 1, m, TypeMapNext::AutoWaypoint, {}});
  }
  for (int i = 0; i < shape.menuLinks; ++i) {
    const int from = map(rng);
    int to = map(rng);
    if (i % 23 == 5) to = shape.maps + i;  // outside the graph
    if (i % 29 == 3) to = -1;
    const int npc = i % 7 == 0 ? CLIENT_NS::ZiviAlgorithm::kWanderingNpc : 5 + i % 20;
    g->links[static_cast<size_t>(from)].push_back({from, to, TypeMapNext::NpcMenu, {npc, i % 3}});
  }
  g->isLoaded = true;
  return g;
}

// The route search as a plain scan: every pick looks at every map for the
// unvisited one of least distance, lowest id among equals (n * n steps).
inline std::optional<std::vector<CLIENT_NS::MapNext>> scanRoute(const CLIENT_NS::ZiviData& g, int start, int end) {
  using CLIENT_NS::MapNext;
  using CLIENT_NS::TypeMapNext;
  const int n = g.size();
  constexpr int kUnreached = std::numeric_limits<int>::max();
  if (end >= n || start < 0 || end < 0 || start >= n) return std::nullopt;
  std::vector<int> distance(n, kUnreached);
  std::vector<bool> visited(n, false);
  std::vector<const MapNext*> arrival(n, nullptr);
  distance[start] = 0;
  for (int round = 0; round < n; ++round) {
    int pick = -1;
    for (int m = 0; m < n; ++m) {
      if (!visited[m] && (pick < 0 || distance[m] < distance[pick])) pick = m;
    }
    if (pick < 0 || distance[pick] == kUnreached) break;
    for (const auto& l : g.links[pick]) {
      const int cost = l.type == TypeMapNext::NpcMenu && !l.info.empty() && l.info[0] == 38 ? 100 : 1;
      if (l.to < 0 || l.to >= n) continue;
      if (distance[pick] + cost < distance[l.to]) {
        distance[l.to] = distance[pick] + cost;
        arrival[l.to] = &l;
      }
    }
    visited[pick] = true;
  }
  if (distance[end] == kUnreached) return std::nullopt;
  std::vector<MapNext> route;
  for (int at = end; at != start; at = route.back().mapStart) {
    if (distance[at] == kUnreached) return std::nullopt;
    route.push_back(*arrival[at]);
  }
  std::reverse(route.begin(), route.end());
  if (route.empty() || route.front().mapStart != start) return std::nullopt;
  return route;
}

}  // namespace traveltest
