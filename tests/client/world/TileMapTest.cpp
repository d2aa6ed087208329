/*
 * Exercises the client's tile grid and map exits through static state. Tests fill the grid by hand
 * or from a resource, a load step turns each cell's image number into property bits, and queries
 * by cell or by pixel read those bits back. Exits are collected in TileMap::vGo, against which
 * points and the own character are tested. Since all of this is shared by the whole process, the
 * fixture resets the world before and after each test, and the tests driven by tables set the map
 * id anew for each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/GameError.h"
#include "client/net/myReader.h"
#include "client/world/Waypoint.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestServer.h"

namespace world {
namespace {

// Edge of a cell in pixels. Coordinates below are written as multiples of it, so that S + 1 is a
// pixel of column 1 whatever the size is.
constexpr int S = TileMap::size;

class TileMapTest : public ::testing::Test {
 protected:
  void SetUp() override { resetWorld(); }
  void TearDown() override { resetWorld(); }

  // A 4 x 3 grid of tile set 1: image 1 is a top, 2 a left wall and a top,
  // 3 nothing; cell values row by row.
  static void smallMap() {
    // The dimensions and the image numbers must be in place before loadMap, which works the bits
    // out from them. Cell (1, 1) is maps[1 * 4 + 1], the image 2.
    TileMap::tmw = 4;
    TileMap::tmh = 3;
    TileMap::maps = {0, 0, 0, 0,  //
                     0, 2, 3, 0,  //
                     1, 1, 1, 1};
    TileMap::tileType = {{TileMap::T_TOP, TileMap::T_LEFT}};
    // Runs parallel to tileType: the first list holds the images that get T_TOP, the second those
    // that get T_LEFT. Image 3 is in neither, so its cell stays T_EMPTY.
    TileMap::tileIndex = {{{1, 2}, {2}}};
    // Tile set ids count from 1 while the tables count from 0, so id 1 picks tileType[0] and
    // tileIndex[0].
    TileMap::loadMap(1);
  }
};

TEST_F(TileMapTest, PropertyBitsComeFromTheTileSetTable) {
  smallMap();
  EXPECT_EQ(TileMap::pxw, 4 * S);
  EXPECT_EQ(TileMap::pxh, 3 * S);
  // Image 2 is listed for both properties and carries both bits.
  EXPECT_EQ(TileMap::tileTypeAt(1, 1), TileMap::T_TOP | TileMap::T_LEFT);
  EXPECT_EQ(TileMap::tileTypeAt(2, 1), TileMap::T_EMPTY);
  EXPECT_EQ(TileMap::tileTypeAt(0, 2), TileMap::T_TOP);
  EXPECT_EQ(TileMap::tileAt(1, 1), 2);
  // Outside the grid tileAt answers 0, the same as for a cell without an image; the type queries
  // below tell the two apart.
  EXPECT_EQ(TileMap::tileAt(9, 9), 0);

  struct Case {
    // The form with three arguments takes pixels, the one with two takes cells. Both are called
    // tileTypeAt, so the number of arguments decides the unit.
    int px, py, bits;
    bool expected;
  };
  const Case cases[] = {
      {S + 1, S + 1, TileMap::T_TOP, true},
      {S + 1, S + 1, TileMap::T_TOP | TileMap::T_LEFT, true},
      {S + 1, S + 1, TileMap::T_TOP | TileMap::T_RIGHT, false},  // every bit is needed
      {2 * S, S, TileMap::T_TOP, false},
      {0, 0, 0, true},                  // no bits asked: true inside the grid
      {4 * S - 1, 3 * S - 1, 0, true},  // last pixel of the grid
      {4 * S, 0, 0, false},             // outside on the right
      {0, 3 * S, 0, false},             // below
      {-1, S, 0, false},                // negative pixels lie outside
      {S, -5, 0, false},
      {-S, 2 * S, TileMap::T_TOP, false},
  };
  // Integer division in C++ rounds toward zero, so -1 / S would give column 0. Negative pixels
  // therefore have to be refused by their sign, which the cases at -1 and -5 pin down.
  for (const auto& c : cases) {
    EXPECT_EQ(TileMap::tileTypeAt(c.px, c.py, c.bits), c.expected) << c.px << "," << c.py << " bits " << c.bits;
  }

  // The cell forms answer 1000 outside the grid.
  for (const auto& [tx, ty] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {4, 0}, {0, 3}}) {
    EXPECT_EQ(TileMap::tileTypeAt(tx, ty), 1000) << tx << "," << ty;
  }
  // The pixel form shares the answer 1000, which is distinct from T_EMPTY: a caller that only
  // looks for a nonzero type would take the outside for a tile with properties.
  EXPECT_EQ(TileMap::tileTypeAtPixel(-1, 0), 1000);
  EXPECT_EQ(TileMap::tileTypeAtPixel(4 * S, 0), 1000);
  EXPECT_EQ(TileMap::tileTypeAtPixel(S + 5, S + 5), TileMap::T_TOP | TileMap::T_LEFT);
}

TEST_F(TileMapTest, BitsOfOneCellCanBeAddedAndRemoved) {
  smallMap();
  // Adding works on the bits already there: T_BRIDGE goes in by cell, T_TOP joins it by pixel, and
  // taking T_BRIDGE away must leave T_TOP alone.
  TileMap::setTileTypeAt(2, 1, TileMap::T_BRIDGE);
  EXPECT_EQ(TileMap::tileTypeAt(2, 1), TileMap::T_BRIDGE);
  TileMap::setTileTypeAtPixel(2 * S + 3, S + 3, TileMap::T_TOP);
  EXPECT_EQ(TileMap::tileTypeAt(2, 1), TileMap::T_BRIDGE | TileMap::T_TOP);
  // killTileTypeAt takes pixels, although setTileTypeAt, named alike, takes cells. Pixel (2 * S +
  // 3, S + 3) lies in cell (2, 1).
  TileMap::killTileTypeAt(2 * S + 3, S + 3, TileMap::T_BRIDGE);
  EXPECT_EQ(TileMap::tileTypeAt(2, 1), TileMap::T_TOP);
  // Outside the grid nothing changes and nothing breaks.
  TileMap::setTileTypeAt(-1, 0, TileMap::T_TOP);
  TileMap::setTileTypeAtPixel(1000, 1000, TileMap::T_TOP);
  TileMap::killTileTypeAt(-3, -3, TileMap::T_TOP);
  // The result is the pixel of the cell's left edge, not a column number: 3 * S + 7 is rounded
  // down to 3 * S, and S - 1 to 0.
  EXPECT_EQ(TileMap::tileXofPixel(S * 3 + 7), S * 3);
  EXPECT_EQ(TileMap::tileYofPixel(S - 1), 0);
}

TEST_F(TileMapTest, WithoutAGridEveryPixelIsOutside) {
  // Relies on SetUp leaving no grid. Asking for no bits is true for any pixel inside a grid, so
  // false here can only mean outside.
  EXPECT_FALSE(TileMap::tileTypeAt(0, 0, 0));
  EXPECT_EQ(TileMap::tileTypeAt(0, 0), 1000);
  EXPECT_EQ(TileMap::tileTypeAtPixel(5, 5), 1000);
}

TEST_F(TileMapTest, AnUnknownTileSetGivesNoPropertiesAndALogLine) {
  testsupport::LogCapture log;
  // Loads valid bits first, so that the loop shows they are wiped: (1, 1) held T_TOP and T_LEFT,
  // and (0, 2) held T_TOP.
  smallMap();
  // The table has one set, so the valid ids end at 1. The three ids lie just below, just above and
  // far below that range.
  for (int tileId : {0, 2, -7}) {
    TileMap::loadMap(tileId);
    EXPECT_TRUE(TileMap::tileTypeAt(0, 0, 0)) << tileId;  // the grid stays
    EXPECT_EQ(TileMap::tileTypeAt(1, 1), TileMap::T_EMPTY) << tileId;
    EXPECT_EQ(TileMap::tileTypeAt(0, 2), TileMap::T_EMPTY) << tileId;
  }
  EXPECT_TRUE(log.contains("Error Load Map: no property table for tile set 2")) << log.all();
}

TEST_F(TileMapTest, SetTileOrsTheTypeIntoListedCells) {
  TileMap::tmw = 2;
  TileMap::tmh = 1;
  // setTile looks the cell's image number up in the list, not the cell's index. Cell 0 shows image
  // 5, which is listed, and keeps its T_TOP beside the new bit; cell 1 shows 6, which is not, and
  // stays 0.
  TileMap::maps = {5, 6};
  TileMap::types = {TileMap::T_TOP, 0};
  TileMap::setTile(0, {4, 5}, TileMap::T_WATERFLOW);
  TileMap::setTile(1, {4, 5}, TileMap::T_WATERFLOW);
  TileMap::setTile(7, {5}, TileMap::T_WATERFLOW);  // no such cell
  EXPECT_EQ(TileMap::types, (std::vector<int>{TileMap::T_TOP | TileMap::T_WATERFLOW, 0}));
}

TEST_F(TileMapTest, TheGeneratedMapFileLoads) {
  TileMap::loadMapFromResource(0);
  ASSERT_EQ(TileMap::tmw, 32);
  ASSERT_EQ(TileMap::tmh, 14);
  EXPECT_EQ(TileMap::maps.size(), 32u * 14u);
  // The pixel width is derived by the load itself; nothing in this test sets it.
  EXPECT_EQ(TileMap::pxw, 32 * S);
  EXPECT_EQ(TileMap::tileAt(0, 11), 1);
  EXPECT_EQ(TileMap::tileAt(0, 12), 2);
  EXPECT_EQ(TileMap::tileAt(8, 7), 3);
  // Column comes first, then row: 28 would be no valid row among 14. Row by row this is cell 9 *
  // 32 + 28 = 316.
  EXPECT_EQ(TileMap::tileAt(28, 9), 4);
  EXPECT_EQ(TileMap::tileAt(0, 0), 0);
}

TEST_F(TileMapTest, AShortOrMissingMapFileLeavesAnEmptyGrid) {
  ExtraResources res;
  // A map file is one byte of width, one of height, then one byte per cell. This one promises 3 x
  // 2 = 6 cells and holds 5, so the whole map is refused rather than padded.
  res.write("res/mymap/200", {3, 2, 1, 1, 1, 2, 2});  // 5 of 6 cells
  res.write("res/mymap/201", {2, 1, 7, 8, 9, 9});     // longer: the grid takes 2 cells
  testsupport::LogCapture log;

  TileMap::loadMapFromResource(200);
  EXPECT_EQ(TileMap::tmw, 0);
  EXPECT_TRUE(TileMap::maps.empty());
  EXPECT_FALSE(TileMap::tileTypeAt(0, 0, 0));
  EXPECT_TRUE(log.contains("Error Load Map: map 200 holds 5 cells, not 3 x 2")) << log.all();

  TileMap::loadMapFromResource(201);
  EXPECT_EQ(TileMap::tmw, 2);
  EXPECT_EQ(TileMap::maps, (std::vector<int>{7, 8}));

  // Map 201 has just left a width of 2, so the 0 below shows that a failed load clears the
  // previous grid.
  TileMap::loadMapFromResource(202);
  EXPECT_EQ(TileMap::tmw, 0);
  EXPECT_TRUE(log.contains("Error Load Map: resource not found: res/mymap/202")) << log.all();
}

TEST_F(TileMapTest, TileSetTablesAreReadWhole) {
  using testsupport::PayloadWriter;
  PayloadWriter w;
  w.i8(2);                                                // two tile sets
  // Each property is four bytes of bits, a count and that many image numbers. 200 does not fit a
  // signed byte and arrives as -56, so the reader has to take image numbers as unsigned.
  w.i8(2).i32(TileMap::T_TOP).i8(3).i8(1).i8(2).i8(200);  // set 1: top on 1, 2, 200
  w.i32(TileMap::T_LEFT | TileMap::T_RIGHT).i8(0);        //        walls on nothing
  w.i8(1).i32(TileMap::T_WATERFLOW).i8(1).i8(4);          // set 2: water flow on 4
  myReader r(std::vector<int8_t>(w.bytes().begin(), w.bytes().end()));
  TileMap::readTileSet(r);
  ASSERT_EQ(TileMap::tileType.size(), 2u);
  EXPECT_EQ(TileMap::tileType[0], (std::vector<int>{TileMap::T_TOP, TileMap::T_LEFT | TileMap::T_RIGHT}));
  EXPECT_EQ(TileMap::tileIndex[0], (std::vector<std::vector<int>>{{1, 2, 200}, {}}));
  EXPECT_EQ(TileMap::tileIndex[1], (std::vector<std::vector<int>>{{4}}));

  // A cut table raises and keeps the tables in force.
  const std::vector<int8_t> cut = {1, 3, 0, 0, 0, 2, 5, 1};
  // Announces one set of three properties but ends after the first of five images. Had the tables
  // been replaced while reading, their size would no longer be 2.
  myReader short_(cut);
  EXPECT_THROW(TileMap::readTileSet(short_), GameError);
  EXPECT_EQ(TileMap::tileType.size(), 2u);
}

TEST_F(TileMapTest, MapIdPredicates) {
  struct Case {
    int id;
    // The answers are independent of each other: 21 is both offline and higher, 25 is higher but
    // not offline, and 47 is no air map though its neighbours 46 and 48 are.
    bool air, training, arena, offline, higher, toOffline;
  };
  const Case cases[] = {
      {45, true, false, false, false, false, false},  {46, true, false, false, false, false, false},
      {47, false, false, false, false, false, false}, {48, true, false, false, false, false, false},
      {39, false, true, false, true, false, false},   {41, false, true, false, true, false, false},
      {42, false, false, false, false, false, false}, {51, false, false, true, false, false, false},
      {103, false, false, true, false, false, false}, {112, false, false, true, false, false, false},
      {113, false, false, true, false, false, false}, {129, false, false, true, false, false, false},
      {130, false, false, true, false, false, false}, {131, false, false, false, false, false, false},
      {21, false, false, false, true, true, false},   {23, false, false, false, true, true, false},
      {25, false, false, false, false, true, false},  {0, false, false, false, false, false, true},
      {7, false, false, false, false, false, true},   {14, false, false, false, false, false, true},
  };
  for (const auto& c : cases) {
    TileMap::mapID = c.id;
    EXPECT_EQ(TileMap::isInAirMap(), c.air) << c.id;
    EXPECT_EQ(TileMap::isTrainingMap(), c.training) << c.id;
    EXPECT_EQ(TileMap::isVoDaiMap(), c.arena) << c.id;
    EXPECT_EQ(TileMap::isOfflineMap(), c.offline) << c.id;
    EXPECT_EQ(TileMap::isHighterMap(), c.higher) << c.id;
    EXPECT_EQ(TileMap::isToOfflineMap(), c.toOffline) << c.id;
  }
}

TEST_F(TileMapTest, ExitsThatDoNotApplyAreLeftOut) {
  struct Case {
    // The rules depend on map and gender together. In these cases the own village is map 7 *
    // gender: gender 2 keeps the home door on map 14, while gender 0 loses the one on map 7.
    int map, gender;
    // Both limits are tried on either side: home maps drop minX 24 and keep 25, air maps drop minY
    // 151 and keep 150.
    short minX, minY;
    bool isOffline, kept;
  };
  const Case cases[] = {
      {21, 0, 24, 100, false, false},  // home maps drop exits at the left edge
      {23, 2, 0, 100, false, false},  {22, 1, 25, 100, false, true},
      {24, 0, 0, 100, false, true},                                     // other maps keep them
      {0, 1, 300, 100, true, false},                                    // another race's home door in a village
      {7, 0, 300, 100, true, false},  {14, 2, 300, 100, true, true},    // the own village's home door stays
      {7, 0, 300, 100, false, true},                                    // a plain exit of the village stays
      {5, 1, 300, 100, true, true},   {45, 0, 300, 151, false, false},  // air maps drop low exits
      {46, 0, 300, 150, false, true}, {50, 0, 300, 151, false, true},
  };
  for (const auto& c : cases) {
    // The exit and pop-up lists are global, so without a reset the kept exits of earlier cases
    // would add to the counts checked below.
    resetWorld();
    TileMap::mapID = c.map;
    Char::myCharz()->cgender = c.gender;
    // create answers null for an exit that is dropped. One that is kept it also enters into vGo,
    // together with a pop-up in vPopups, so the caller must not add it again.
    const auto w = Waypoint::create(c.minX, c.minY, static_cast<short>(c.minX + 24), static_cast<short>(c.minY + 48),
                                    false, c.isOffline, "Target");
    EXPECT_EQ(w != nullptr, c.kept) << "map " << c.map << " minX " << c.minX;
    EXPECT_EQ(TileMap::vGo.size(), c.kept ? 1 : 0) << "map " << c.map;
    EXPECT_EQ(PopUp::vPopups.size(), c.kept ? 1 : 0) << "map " << c.map;
    if (w) {
      ASSERT_TRUE(w->popup);
      // The label text is wrapped with the pop-up font once fonts are loaded.
      EXPECT_TRUE(w->popup->isWayPoint);
    }
  }
}

TEST_F(TileMapTest, WalkingIntoAnExit) {
  // Set without any grid, because the rule for the bottom of air maps needs just the height of the
  // map.
  TileMap::pxh = 40 * S;
  struct Case {
    // For map 47 and the air maps the lower limit is 200 + 260 = 460, and there is no upper one,
    // which is why (125, 10) counts as inside.
    int map, cx, cy;
    bool in;
  };
  // One exit from (100, 200) to (150, 260).
  const Case cases[] = {
      {5, 100, 200, true},
      {5, 150, 260, true},
      {5, 125, 230, true},  // edges count
      {5, 99, 230, false},
      {5, 151, 230, false},
      {5, 125, 199, false},
      {5, 125, 261, false},
      // Map 47 and air maps: x strictly inside, y at most minY + maxY.
      {47, 100, 230, false},
      {47, 101, 230, true},
      {47, 149, 460, true},
      {47, 149, 461, false},
      {47, 125, 10, true},
      {46, 150, 230, false},
      {46, 125, 460, true},
      // Air maps: the bottom 48 pixels leave the map anywhere.
      {46, 10, 40 * S - 48, true},
      {46, 10, 40 * S - 49, false},
      {5, 10, 40 * S - 48, false},
  };
  for (const auto& c : cases) {
    TileMap::vGo.removeAllElements();
    TileMap::mapID = c.map;
    // Built directly and added by hand: Waypoint::create would drop an exit at minY 200 on air map
    // 46, and the case would have nothing to test.
    TileMap::vGo.addElement(std::make_shared<Waypoint>(100, 200, 150, 260, false, false, "x"));
    EXPECT_EQ(TileMap::isInWaypoint(c.cx, c.cy), c.in) << "map " << c.map << " at " << c.cx << "," << c.cy;
  }

  // The own character: not while teleporting or using the plane.
  TileMap::mapID = 5;
  // The exit of the last case is still in vGo and (120, 220) lies within it, so the two flags
  // alone decide the answers.
  auto& me = *Char::myCharz();
  me.cx = 120;
  me.cy = 220;
  EXPECT_TRUE(me.isInWaypoint());
  me.isTeleport = true;
  EXPECT_FALSE(me.isInWaypoint());
  me.isTeleport = false;
  me.isUsePlane = true;
  EXPECT_FALSE(me.isInWaypoint());
}

}  // namespace
}  // namespace world
