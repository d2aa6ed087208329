#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "client/core/Tab.h"
#include "mod/travel/MapNext.h"

namespace CLIENT_NS {

class ZiviData;

// The cheapest chain of links between two maps of a loaded graph.
class ZiviAlgorithm {
 public:
  // Every link costs 1, except an NPC menu through the wandering NPC 38.
  static constexpr int kCostLink = 1;
  static constexpr int kCostWanderingNpc = 100;
  static constexpr int32_t kWanderingNpc = 38;

  // The graph to search; the controller sets each new one before it loads it.
  static inline std::shared_ptr<ZiviData> ziviData;

  // The links from mapStart to mapEnd in travel order; nothing when there is
  // no route, either id is negative or past the graph, or they are equal.
  // Among routes of equal cost, the one reaching maps of lower id first, by
  // links listed earlier, wins. Raises GameError when no graph is set. Reads
  // the finished graph without a lock.
  static std::optional<std::vector<MapNext>> findWay(int mapStart, int mapEnd);
  // The same over any graph.
  static std::optional<std::vector<MapNext>> findWay(const ZiviData& graph, int mapStart, int mapEnd);

  static int cost(const MapNext& link);
};

}  // namespace CLIENT_NS
