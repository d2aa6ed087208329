// Tile paths over the current map's grid: which tiles block, the smoothing of
// the finder's cells and the ends that give no path.
#include "mod/travel/ZiviAStar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/TileMap.h"
#include "tests/mod/support/TextTileMap.h"

namespace {

using namespace CLIENT_NS;
using Cells = std::vector<Tile>;

// The map drawn as text (see TextTileMap.h).
class ZiviAStarTest : public ::testing::Test {
 protected:
  void TearDown() override { testsupport::clearTextTileMap(); }

  static void draw(const std::vector<std::string>& rows) { testsupport::drawTextTileMap(rows); }

  static Cells unstack(ZiviAStar::Path path) {
    Cells out;
    for (; !path.empty(); path.pop()) out.push_back(path.top());
    return out;
  }
};

TEST_F(ZiviAStarTest, AStraightRowShrinksToItsLastCell) {
  draw({
      "............",
      "............",
      "............",
      "............",
      "............",
      "............",
      "############",
  });
  EXPECT_EQ(unstack(ZiviAStar::FindPath({2, 5}, {9, 5})), (Cells{{9, 5}}));
}

TEST_F(ZiviAStarTest, AUnitCornerIsSmoothedAwayAndLongerLegsKeepTheirCorner) {
  draw({
      "....",
      "#...",
      "##..",
      "##..",
  });
  // (0,0) (1,0) (1,1): the cross product is 1, so the corner counts as a line.
  EXPECT_EQ(unstack(ZiviAStar::FindPath({0, 0}, {1, 1})), (Cells{{1, 1}}));
  // Across the top and down the right: the corner (3,0) stays, next on top.
  EXPECT_EQ(unstack(ZiviAStar::FindPath({0, 0}, {3, 3})), (Cells{{3, 0}, {3, 3}}));
}

TEST_F(ZiviAStarTest, WhichTilesBlockTheWay) {
  // A column of one tile kind between the start and the destination, with no
  // way around it: the path exists only when that kind lets the walker through.
  struct Case {
    char tile;
    bool passes;
  };
  const Case cases[] = {{'#', false}, {'L', false}, {'R', false}, {'B', false}, {'o', true}, {'w', true}, {'.', true}};
  for (const auto& c : cases) {
    const std::string row = std::string("..") + c.tile + "..";
    draw({row, row, row});
    EXPECT_EQ(!ZiviAStar::FindPath({0, 1}, {4, 1}).empty(), c.passes) << "tile '" << c.tile << "'";
  }
}

TEST_F(ZiviAStarTest, EndsThatGiveAnEmptyPath) {
  draw({
      ".....",
      "..#..",
      ".....",
  });
  struct Case {
    const char* what;
    Tile start, destination;
  };
  const Case cases[] = {
      {"destination blocked", {0, 0}, {2, 1}},
      {"destination right of the grid", {0, 0}, {5, 0}},
      {"destination below the grid", {0, 0}, {0, 3}},
      {"start above the grid", {0, -1}, {4, 2}},
      {"start on the destination", {3, 2}, {3, 2}},
  };
  for (const auto& c : cases) EXPECT_TRUE(ZiviAStar::FindPath(c.start, c.destination).empty()) << c.what;
}

TEST_F(ZiviAStarTest, NoGridNoPath) {
  EXPECT_TRUE(ZiviAStar::FindPath({0, 0}, {1, 0}).empty());
  // A grid whose cells were not all loaded.
  TileMap::tmw = 4;
  TileMap::tmh = 4;
  TileMap::maps.assign(3, 0);
  EXPECT_TRUE(ZiviAStar::FindPath({0, 0}, {1, 0}).empty());
}

TEST(ZiviAStarLineTest, ThreePointsOnOneLineWithinOneUnit) {
  struct Case {
    Tile a, b, c;
    bool straight;
  };
  const Case cases[] = {
      {{2, 5}, {3, 5}, {4, 5}, true},   // a row
      {{1, 1}, {1, 4}, {1, 9}, true},   // a column
      {{0, 0}, {2, 2}, {4, 4}, true},   // a diagonal
      {{0, 0}, {1, 0}, {1, 1}, true},   // a unit corner: cross product 1
      {{0, 0}, {0, 1}, {1, 1}, true},   // the other turn: cross product -1
      {{0, 0}, {2, 0}, {2, 2}, false},  // a corner two cells each way: 4
      {{0, 0}, {1, 0}, {1, 2}, false},  // 2
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZiviAStar::IsStraightLine(c.a, c.b, c.c), c.straight)
        << "(" << c.a.x << "," << c.a.y << ") (" << c.b.x << "," << c.b.y << ") (" << c.c.x << "," << c.c.y << ")";
  }
}

}  // namespace
