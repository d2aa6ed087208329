/*
 * Sets a generated map graph as the instance's travel data and measures routes over it with two
 * searches. travelGraph() has to run first, as travelScanWay() dereferences that data.
 */
#include "benchmarks/probes/TravelProbe.h"

#include "mod/travel/ZiviAlgorithm.h"
#include "tests/mod/travel/GeneratedGraph.h"

namespace CLIENT_NS::bench {

void travelGraph(uint32_t seed, int maps, int menuLinks) {
  ZiviAlgorithm::ziviData = traveltest::generatedGraph(seed, {maps, menuLinks, 0});
}

int travelFindWay(int from, int to) {
  const auto route = ZiviAlgorithm::findWay(from, to);
  return route ? static_cast<int>(route->size()) : -1;
}

int travelScanWay(int from, int to) {
  const auto route = traveltest::scanRoute(*ZiviAlgorithm::ziviData, from, to);
  return route ? static_cast<int>(route->size()) : -1;
}

}  // namespace CLIENT_NS::bench
