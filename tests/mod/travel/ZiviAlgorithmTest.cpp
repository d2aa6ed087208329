// The route search: the cheapest chain of links, its tie rules, and the same
// routes as the plain scan over every map that the search's order stands for.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/GameError.h"
#include "tests/mod/travel/GeneratedGraph.h"
#include "tests/mod/travel/TravelFixture.h"

namespace {

using namespace traveltest;
using T = TypeMapNext;
using Route = std::optional<std::vector<MapNext>>;

// Files each link under its own start map, in the order given, because the tie rule for equal
// costs into one map depends on that order. The start indexes the vector unchecked, so it must lie
// in 0 to size - 1; a target may lie outside, as the cases with 400 and -3 do.
std::shared_ptr<ZiviData> graph(const std::vector<MapNext>& links, int size = 300) {
  auto g = std::make_shared<ZiviData>(size);
  for (const auto& l : links) g->links[static_cast<size_t>(l.mapStart)].push_back(l);
  g->isLoaded = true;
  return g;
}

class ZiviAlgorithmTest : public TravelFixture {};

TEST_F(ZiviAlgorithmTest, FindsTheCheapestRouteWithItsTieRules) {
  // With plain links at cost 1, the detour 1-3-4-5-2 costs 4 and is expected to win, so this link
  // has to cost more than 4. The later cases with 38 pin what makes it dear: an NPC menu whose
  // first info value is 38. In each of them the direct link must beat a detour of cost 2.
  const MapNext wandering = link(1, 2, T::NpcMenu, {38, 0});
  struct Case {
    const char* what;
    std::vector<MapNext> links;
    int from, to;
    Route route;
  };
  const std::vector<Case> cases = {
      {"start is the destination", {link(5, 6), link(6, 5)}, 5, 5, std::nullopt},
      {"two links in a row", {link(1, 2), link(2, 3)}, 1, 3, std::vector{link(1, 2), link(2, 3)}},
      {"equal costs: through the lower id", {link(1, 3), link(1, 2), link(3, 4), link(2, 4)}, 1, 4,
       std::vector{link(1, 2), link(2, 4)}},
      {"equal costs into one map: the link listed first",
       {link(1, 2, T::NpcMenu, {7, 1}), link(1, 2), link(2, 3)}, 1, 3,
       std::vector{link(1, 2, T::NpcMenu, {7, 1}), link(2, 3)}},
      {"four links beat the wandering NPC", {wandering, link(1, 3), link(3, 4), link(4, 5), link(5, 2)}, 1, 2,
       std::vector{link(1, 3), link(3, 4), link(4, 5), link(5, 2)}},
      {"the wandering NPC when nothing else reaches", {wandering, link(1, 3)}, 1, 2, std::vector{wandering}},
      {"38 later in the info costs 1", {link(1, 2, T::NpcMenu, {5, 38}), link(1, 3), link(3, 2)}, 1, 2,
       std::vector{link(1, 2, T::NpcMenu, {5, 38})}},
      {"38 on another kind costs 1", {link(1, 2, T::NpcPanel, {38, 0, 1}), link(1, 3), link(3, 2)}, 1, 2,
       std::vector{link(1, 2, T::NpcPanel, {38, 0, 1})}},
      {"an NPC menu without info costs 1", {link(1, 2, T::NpcMenu), link(1, 3), link(3, 2)}, 1, 2,
       std::vector{link(1, 2, T::NpcMenu)}},
      {"a capsule costs 1", {link(1, 9, T::Capsule, {0}), link(1, 2), link(2, 9)}, 1, 9,
       std::vector{link(1, 9, T::Capsule, {0})}},
      {"a target past the graph is passed over", {link(1, 400), link(1, -3), link(1, 2)}, 1, 2,
       std::vector{link(1, 2)}},
      {"only from a part the start cannot reach", {link(1, 2), link(7, 9)}, 1, 9, std::nullopt},
      {"directly, and from a part it cannot reach", {link(7, 9), link(1, 9)}, 1, 9, std::vector{link(1, 9)}},
      {"a one-way link is not taken back", {link(1, 2)}, 2, 1, std::nullopt},
      {"a destination past the graph", {link(1, 2)}, 1, 300, std::nullopt},
      {"a start past the graph", {link(1, 2)}, 300, 2, std::nullopt},
      {"a negative start", {link(1, 2)}, -1, 2, std::nullopt},
      {"a negative destination", {link(1, 2)}, 1, -1, std::nullopt},
      {"the last map of the graph", {link(0, 299)}, 0, 299, std::vector{link(0, 299)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new graph for each case, so no links carry over. The two-argument search reads this static
    // pointer.
    ZiviAlgorithm::ziviData = graph(c.links);
    EXPECT_EQ(ZiviAlgorithm::findWay(c.from, c.to), c.route);
  }
}

TEST_F(ZiviAlgorithmTest, WithoutAGraphTheSearchRaises) {
  ZiviAlgorithm::ziviData.reset();
  try {
    ZiviAlgorithm::findWay(1, 2);
    // Reached only when the search returns normally; without it a missing error would pass
    // unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "ziviData is null");
  }
}

TEST_F(ZiviAlgorithmTest, GivesTheScansRoutesOnSeededGraphs) {
  const std::vector<GraphShape> shapes = {
      {300, 300, 0},   // the benchmark's shape
      {300, 60, 40},   // a broken chain: many maps out of reach
      {320, 900, 10},  // dense, with many equal costs
      {30, 40, 8},     // small, every pair
  };
  int routes = 0, compared = 0;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    for (const auto& shape : shapes) {
      const auto g = generatedGraph(seed, shape);
      // Seeded from the loop's own seed, so a failing pair named in the trace can be drawn again.
      std::mt19937 rng(seed * 7919);
      // Reaches two ids past either end, for 300 maps -2 to 301, so invalid starts and
      // destinations are compared too.
      std::uniform_int_distribution<int> map(-2, shape.maps + 1);
      // 0 stands for every pair: the 30-map shape gives 900 comparisons, the larger ones 60 random
      // pairs each.
      const int pairs = shape.maps <= 30 ? 0 : 60;
      const auto compare = [&](int from, int to) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " maps " + std::to_string(shape.maps) + ": " +
                     std::to_string(from) + " to " + std::to_string(to));
        const Route expected = traveltest::scanRoute(*g, from, to);
        // Compares whole routes link by link, so a different route of equal cost fails as well.
        // This overload takes the graph directly and leaves the static pointer alone.
        EXPECT_EQ(ZiviAlgorithm::findWay(*g, from, to), expected);
        ++compared;
        if (expected) ++routes;
      };
      if (pairs == 0) {
        for (int from = 0; from < shape.maps; ++from) {
          for (int to = 0; to < shape.maps; ++to) compare(from, to);
        }
      } else {
        for (int i = 0; i < pairs; ++i) compare(map(rng), map(rng));
      }
    }
  }
  // Guards against graphs so broken that both searches agree merely by finding nothing. Each seed
  // makes 3 * 60 + 900 = 1080 comparisons, 6480 in all, so more than 2160 must have a route.
  EXPECT_GT(routes, compared / 3) << "the graphs should mostly connect";
  EXPECT_LT(routes, compared) << "and leave some pairs apart";
}

}  // namespace
