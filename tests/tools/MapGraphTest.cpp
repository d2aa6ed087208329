// The map graph as the worlds read it (tools/world/MapGraph) and the local
// world's layout of it (tools/localworld/GraphLayout): what a bad text or a
// graph the tile maps cannot carry stops with, and the sides chains give.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/localworld/GraphLayout.h"
#include "tools/world/MapGraph.h"
#include "tools/world/World.h"

namespace {

using scripted::MapGraph;

std::string errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(MapGraph, ABadLineNamesItsTextAndLineAndShortOrNegativeLinksArePassedOver) {
  struct Case {
    const char *links, *chains, *groups, *error;
  };
  const Case cases[] = {
      {"# a comment\n\n1 2 1 11 x\n", "", "", "TextData/LinkMapsZivi:3: 'x' is not a whole number"},
      {"", "0 39\r\n0 4O\n", "", "TextData/AutoLinkMapsWaypoint:2: '4O' is not a whole number"},
      {"", "3 -1 4\n", "", "TextData/AutoLinkMapsWaypoint:1: a negative map"},
      {"", "", "A|B|C\n1 2\nD|E|F\n", "TextData/GroupMapsZivi:3: a caption without its line of maps"},
      {"", "", "A|B|C\n1 x\n", "TextData/GroupMapsZivi:2: 'x' is not a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(errorOf([&] { MapGraph::parse(c.links, c.chains, c.groups); }), c.error);
  }
  const auto g = MapGraph::parse("5 6\n-1 2 0\n2 -1 0\n7 8 9 1\n3 4 3 600 216\n", "", "");
  ASSERT_EQ(g.links.size(), 1u) << "two pieces, negative maps and unknown types are passed over";
  EXPECT_EQ(g.links[0].type, MapGraph::LinkType::Position);
  EXPECT_EQ(g.links[0].info, (std::vector<int>{600, 216}));
}

TEST(MapGraph, AChainPutsEachMapsNeighboursOnTheirSidesOnceInReadingOrder) {
  const auto g = MapGraph::parse("", "21 0 24\n0 39 40\n24 0\n", "");
  const auto n = g.neighbours(0);
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[0].map, 21);
  EXPECT_TRUE(n[0].west);
  EXPECT_EQ(n[1].map, 24);
  EXPECT_FALSE(n[1].west);
  EXPECT_EQ(n[2].map, 39);
  EXPECT_FALSE(n[2].west) << "after 0 in its chain";
  EXPECT_EQ(g.maps(), (std::set<int>{0, 21, 24, 39, 40}));
}

// A graph the local world cannot lay out stops it with a line naming the map.
TEST(GraphLayout, AMapWithoutANameOrATileMapOrAPositionOutsideItStopsTheWorld) {
  std::vector<std::string> names = scripted::World::travelMapNames();
  names.resize(251);
  names[250] = "Đất hoang";  // no tile map is generated for it
  struct Case {
    const char *links, *chains, *error;
  };
  const Case cases[] = {
      {"", "0 249", "the local world's map 249: no name in the world's map names"},
      {"", "0 250", "the local world's map 250: no tile map res/mymap/250"},
      {"5 40 3 900 216", "", "the local world's map 5: the position (900, 216) lies outside it"},
      {"0 7 1 11 3", "21 0 24", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.links + std::string(" / ") + c.chains);
    scripted::World w;
    EXPECT_EQ(errorOf([&] { localworld::GraphLayout::apply(w, MapGraph::parse(c.links, c.chains, ""), names); }),
              c.error);
  }
}

}  // namespace
