#pragma once
// The route search's benchmark probe, compiled into the first instance only:
// a seeded generated map graph (tests/mod/travel/GeneratedGraph.h) set as the
// instance's graph, and searches over it.
#include <cstdint>

namespace Game1::bench {
// Makes the graph of seed: maps maps, an exit chain through them and
// menuLinks one-way NPC-menu links (every seventh through NPC 38).
void travelGraph(uint32_t seed, int maps, int menuLinks);
// ZiviAlgorithm::findWay over it: the route's length, -1 for none.
int travelFindWay(int from, int to);
// The same route by the plain scan over every map per pick.
int travelScanWay(int from, int to);
}  // namespace Game1::bench
