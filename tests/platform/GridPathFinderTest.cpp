/*
 * Runs a four-way path search over small grids drawn as text and checks the cells it returns and
 * how many it had to examine. asciiGrid turns the strings into a row-by-row cell list in which 0
 * is blocked; the finder takes that list with its width and height. FindPath gives the route with
 * both ends included, or an empty path when there is none. examined() belongs to the latest
 * search, so it is read right after the FindPath it describes.
 */
#include "platform/GridPathFinder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/AsciiGrid.h"

namespace {

using platform::GridPathFinder;
using platform::GridPathOptions;
using platform::GridPoint;
using testsupport::asciiGrid;
using Path = std::vector<GridPoint>;

// The options most tests search with; the default ones are used where the effect of the penalty
// itself is compared.
GridPathOptions turnsPunished() {
  GridPathOptions o;
  o.punishDirectionChange = true;
  return o;
}

// Counts the places where two neighbouring steps differ in direction: (0,0), (1,0), (1,1) steps
// right and then down, which is one turn. Paths of fewer than three cells have none.
int turns(const Path& path) {
  int n = 0;
  for (size_t i = 2; i < path.size(); ++i) {
    const int dx1 = path[i - 1].x - path[i - 2].x, dy1 = path[i - 1].y - path[i - 2].y;
    const int dx2 = path[i].x - path[i - 1].x, dy2 = path[i].y - path[i - 1].y;
    if (dx1 != dx2 || dy1 != dy2) ++n;
  }
  return n;
}

// Each step goes to a free four-way neighbour.
void expectWalkable(const testsupport::AsciiGrid& g, const Path& path) {
  for (size_t i = 0; i < path.size(); ++i) {
    const auto& p = path[i];
    // A failed assertion leaves this helper but not the calling test. It must come before the cell
    // lookup, which would otherwise read outside the grid.
    ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < g.width && p.y < g.height);
    // The first cell is not checked for being blocked, since a search may start on a blocked cell,
    // and it has no step before it.
    if (i == 0) continue;
    EXPECT_NE(g.cells[static_cast<size_t>(p.y * g.width + p.x)], 0) << "blocked cell " << p.x << "," << p.y;
    EXPECT_EQ(std::abs(p.x - path[i - 1].x) + std::abs(p.y - path[i - 1].y), 1) << "jump at " << i;
  }
}

TEST(GridPathFinderTest, ARowGivesEveryCellFromStartToDestination) {
  const auto g = asciiGrid({"..........", "..........", ".........."});
  GridPathFinder finder(g.cells, g.width, g.height);
  const Path path = finder.FindPath({2, 1}, {7, 1}, turnsPunished());
  EXPECT_EQ(path, (Path{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}));
  // A straight row is followed without a look aside.
  EXPECT_EQ(finder.examined(), 6);
}

TEST(GridPathFinderTest, TheTurnPenaltyPrefersTheRouteWithFewerTurns) {
  // Without the penalty the search follows the stones' diagonal in a
  // staircase; with it, it goes down first and then straight across.
  const auto g = asciiGrid({
      "..#..#",
      "...#..",
      ".....#",
      "......",
      "......",
  });
  GridPathFinder finder(g.cells, g.width, g.height);
  const Path plain = finder.FindPath({0, 0}, {5, 4});
  const Path punished = finder.FindPath({0, 0}, {5, 4}, turnsPunished());
  // The ends are 5 columns and 4 rows apart, so the shortest route has 9 steps and 10 cells. Both
  // searches must reach that length; the penalty may change the shape but not lengthen the route
  // here.
  ASSERT_EQ(plain.size(), 10u);
  ASSERT_EQ(punished.size(), 10u);
  expectWalkable(g, plain);
  expectWalkable(g, punished);
  // One turn is possible only by going down the first column and then right along the bottom row,
  // because the first row is blocked at x = 2.
  EXPECT_EQ(turns(punished), 1);
  // The exact count also pins which of several equally short routes is taken.
  EXPECT_EQ(turns(plain), 7);
}

TEST(GridPathFinderTest, GoesAroundWallsThroughTheirGaps) {
  const auto g = asciiGrid({
      "....#....",
      "....#.##.",
      "....#.#..",
      "......#..",
  });
  GridPathFinder finder(g.cells, g.width, g.height);
  const Path path = finder.FindPath({0, 0}, {8, 0}, turnsPunished());
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), (GridPoint{0, 0}));
  EXPECT_EQ(path.back(), (GridPoint{8, 0}));
  expectWalkable(g, path);
  // 3 steps down, 5 right, 3 up and 3 right make 14 steps, so 15 cells.
  EXPECT_EQ(path.size(), 15u);  // down, through the bottom gap, up, along the top
}

TEST(GridPathFinderTest, EndsThatGiveNoPathOrOneCell) {
  const auto g = asciiGrid({
      "#...#",
      "..#..",
      "....#",
  });
  GridPathFinder finder(g.cells, g.width, g.height);
  struct Case {
    const char* what;
    GridPoint start, destination;
    Path expected;
  };
  const Case cases[] = {
      {"blocked destination", {1, 0}, {2, 1}, {}},
      {"destination off the grid", {1, 0}, {5, 0}, {}},
      {"destination above the grid", {1, 0}, {1, -1}, {}},
      {"start off the grid", {-1, 0}, {1, 0}, {}},
      {"start on the destination", {3, 1}, {3, 1}, {{3, 1}}},
      {"a blocked start counts as free", {0, 0}, {1, 0}, {{0, 0}, {1, 0}}},
      {"walled in", {1, 0}, {4, 1}, {}},
  };
  // (4, 1) is reachable only from (3, 1); put a wall there for the last case.
  auto walled = g;
  // Cells are stored row by row: (3, 1) in a grid 5 wide is index 1 * 5 + 3 = 8.
  walled.cells[1 * 5 + 3] = 0;
  for (const auto& c : cases) {
    // The label picks the grid, so changing its text in the table without changing it here would
    // search the open grid.
    const auto& grid = std::string(c.what) == "walled in" ? walled : g;
    GridPathFinder f(grid.cells, grid.width, grid.height);
    EXPECT_EQ(f.FindPath(c.start, c.destination, turnsPunished()), c.expected) << c.what;
  }
}

TEST(GridPathFinderTest, AGridWhoseSizeDoesNotMatchItsCellsGivesNoPath) {
  const auto g = asciiGrid({"....", "...."});
  // Eight cells cannot fill 5 x 2 = 10, nor do they match 0 x 0. The last grid does match its size
  // but has no cell to start on.
  EXPECT_TRUE(GridPathFinder(g.cells, 5, 2).FindPath({0, 0}, {1, 0}).empty());
  EXPECT_TRUE(GridPathFinder(g.cells, 0, 0).FindPath({0, 0}, {0, 0}).empty());
  EXPECT_TRUE(GridPathFinder({}, 0, 0).FindPath({0, 0}, {0, 0}).empty());
}

TEST(GridPathFinderTest, GivesUpAfterTheSearchLimitOfExaminedCells) {
  // A one-cell corridor: every cell of it is examined once, nothing else.
  const int limit = GridPathOptions::kDefaultSearchLimit;
  // One cell longer than the limit, so that the same corridor has a last cell within reach and a
  // first one beyond it.
  const std::vector<uint16_t> corridor(static_cast<size_t>(limit + 1), 1);
  GridPathFinder finder(corridor, limit + 1, 1);
  // Cell limit - 1 is the limit-th cell counted from 0, so the search arrives with its last
  // allowed examination; one cell further gives an empty path.
  EXPECT_EQ(finder.FindPath({0, 0}, {limit - 1, 0}, turnsPunished()).size(), static_cast<size_t>(limit));
  EXPECT_EQ(finder.examined(), limit);
  EXPECT_TRUE(finder.FindPath({0, 0}, {limit, 0}, turnsPunished()).empty());
  EXPECT_EQ(finder.examined(), limit);

  GridPathOptions small = turnsPunished();
  small.searchLimit = 10;
  // With a limit of 10, (9, 0) is the tenth cell and is found; (10, 0) would be the eleventh.
  EXPECT_EQ(finder.FindPath({0, 0}, {9, 0}, small).size(), 10u);
  EXPECT_TRUE(finder.FindPath({0, 0}, {10, 0}, small).empty());
}

TEST(GridPathFinderTest, TheWindingRoomIsCrossedCornerToCornerWithinTheLimit) {
  const auto g = asciiGrid(testsupport::threeWallRoom(100, 50));
  GridPathFinder finder(g.cells, g.width, g.height);
  const Path path = finder.FindPath({0, 0}, {99, 49}, turnsPunished());
  ASSERT_FALSE(path.empty());
  expectWalkable(g, path);
  EXPECT_EQ(path.back(), (GridPoint{99, 49}));
  EXPECT_LE(finder.examined(), GridPathOptions::kDefaultSearchLimit);

  // With the gaps at alternate ends the same crossing needs more cells than
  // the limit lets it examine.
  const auto winding = asciiGrid(testsupport::threeWallRoom(100, 50, testsupport::WallGaps::AlternateEnds));
  GridPathFinder windingFinder(winding.cells, winding.width, winding.height);
  EXPECT_TRUE(windingFinder.FindPath({0, 0}, {99, 49}, turnsPunished()).empty());
  EXPECT_EQ(windingFinder.examined(), GridPathOptions::kDefaultSearchLimit);
  GridPathOptions unlimited = turnsPunished();
  // As many as the room has cells, 5000, which shows that the earlier empty path came from the
  // limit and not from a closed wall.
  unlimited.searchLimit = 100 * 50;
  EXPECT_FALSE(windingFinder.FindPath({0, 0}, {99, 49}, unlimited).empty());
}

TEST(GridPathFinderTest, TheSameSearchAlwaysGivesTheSamePath) {
  const auto g = asciiGrid(testsupport::threeWallRoom(40, 20));
  GridPathFinder finder(g.cells, g.width, g.height);
  const Path first = finder.FindPath({0, 0}, {39, 19}, turnsPunished());
  // The same finder is used again, so nothing left over from one search may change the next.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(finder.FindPath({0, 0}, {39, 19}, turnsPunished()), first);
}

}  // namespace
