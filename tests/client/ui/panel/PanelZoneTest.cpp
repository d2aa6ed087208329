// The zone list, the map transfer list and the world map: which choice is
// sent once the panel slid out, the fullness cells, and the planet picture's
// view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/TileMap.h"
#include "tests/client/ui/panel/PanelFixture.h"
#include "tests/support/Colour.h"

namespace paneltest {
namespace {

// Colours drawn lose a little to the drawing context's channel scale.
constexpr int kBlend = 6;

// These tests set global map and zone state, open a panel page and pick a row, then check what is
// sent after the slide-out or what is drawn. TearDown puts the shared state back before the base
// fixture's own cleanup; imgMap and lastPlanetId are reset together, because a remembered planet
// without its picture would suppress the next load.
class PanelZone : public PanelFixture {
 protected:
  void TearDown() override {
    GameScr::gI().zones.clear();
    GameScr::gI().pts.clear();
    TileMap::mapID = 0;
    TileMap::planetID = 0;
    TileMap::lastPlanetId = -1;
    Panel::imgMap.reset();
    PanelFixture::TearDown();
  }
};

TEST_F(PanelZone, AChoiceSendsTheRowsZoneOnceThePanelSlidOutAndOnlyForARowOfTheList) {
  struct Case {
    const char* name;
    int row;
    bool dead;
    std::vector<Bytes> sent;
  };
  const Case cases[] = {
      {"the second row: its zone number", 1, false, {P().i8(9).bytes()}},
      {"the first row", 0, false, {P().i8(5).bytes()}},
      {"no row", -1, false, {}},
      {"past the list", 3, false, {}},
      {"a dead character's choice is dropped", 1, true, {}},
  };
  // Zone numbers differ from their row indexes, so sending 9 for row 1 proves that the number was
  // looked up. Row 3 is the first one past the end.
  GameScr::gI().zones = {5, 9, 2};
  GameScr::gI().pts = {0, 1, 2};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every round starts with a living character, as death is brought about further down.
    me().cHP = 100;
    me().statusMe = Char::A_STAND;
    Panel& p = main();
    p.setTypeZone();
    p.show();
    settle();
    requests();
    p.selected = c.row;
    p.doFire();
    // Death comes after the choice but before the panel is out, so the check has to happen at the
    // moment of sending and not in doFire.
    if (c.dead) {
      me().cHP = 0;
      me().statusMe = Char::A_DEAD;
    }
    EXPECT_TRUE(sentPayloads(Cmd::CHANGE_ZONE).empty()) << "nothing before the slide-out";
    tick(40);
    EXPECT_EQ(sentPayloads(Cmd::CHANGE_ZONE), c.sent);
    p.hideNow();
  }
}

TEST_F(PanelZone, AMapTransferChoiceSendsTheRowIndex) {
  Panel& p = main();
  p.mapNames = {"Village", "Desert"};
  p.planetNames = {"Earth", "Sylva"};
  // Here the payload is the row itself, not a value looked up in a table. Row 2 equals the list
  // length and sends nothing.
  for (const auto& [row, sent] : std::vector<std::pair<int, std::vector<Bytes>>>{{1, {P().i8(1).bytes()}}, {2, {}}}) {
    SCOPED_TRACE(row);
    p.setTypeMapTrans();
    EXPECT_EQ(p.currentListLength, 2);
    p.show();
    settle();
    requests();
    p.selected = row;
    p.doFire();
    tick(40);
    EXPECT_EQ(sentPayloads(Cmd::MAP_TRASPORT), sent);
    p.hideNow();
  }
}

TEST_F(PanelZone, AnAbsentZoneTableShowsAnEmptyPageAndALevelOutsideTheColoursNoCell) {
  GameScr::gI().zones.clear();
  Panel& p = main();
  p.setTypeZone();
  EXPECT_EQ(p.currentListLength, 0);

  GameScr::gI().zones = {1, 2};
  // Level 0 has a colour, level 7 lies outside the table. The second row must still be painted
  // without reading past zoneColor.
  GameScr::gI().pts = {0, 7};
  p.setTypeZone();
  p.show();
  settle();
  paintFrame();
  EXPECT_TRUE(testsupport::near(pixel(p.xScroll + 10, p.yScroll + 5), 0x00AA00, kBlend));
  // Same offset inside the row as the sample above, one ITEM_HEIGHT lower. It is compared with
  // every colour, so borrowing another level's cell would fail too.
  const uint32_t cell = pixel(p.xScroll + 10, p.yScroll + p.ITEM_HEIGHT + 5);
  for (const int colour : p.zoneColor) {
    EXPECT_FALSE(testsupport::near(cell, static_cast<uint32_t>(colour), kBlend)) << std::hex << colour;
  }
}

TEST_F(PanelZone, TheWorldMapOpensOnlyOnMapsOfThePlanetPictures) {
  Panel& p = main();
  // Starting from a known page makes it visible that the refused setTypeMap leaves type alone.
  p.setTypeMain();
  TileMap::planetID = 0;
  TileMap::mapID = 99;
  EXPECT_EQ(Panel::getZIvi(), -1);
  p.setTypeMap();
  EXPECT_EQ(p.type, Panel::TYPE_MAIN) << "a map off the picture keeps the page closed";
  TileMap::mapID = 22;  // a map of planet 1 while on planet 0
  EXPECT_EQ(Panel::getZIvi(), -1);

  // Map 5 does belong to planet 0, so the same call now switches the page and sets the position.
  TileMap::mapID = 5;
  p.setTypeMap();
  EXPECT_EQ(p.type, Panel::TYPE_MAP);
  EXPECT_EQ(p.zIvi, 165);
  EXPECT_EQ(p.yMap, 95);
}

TEST_F(PanelZone, ThePlanetPictureLoadsOncePerPlanetAndANarrowViewHasNoLimit) {
  Panel& p = main();
  // No planet is remembered, which forces the first setTypeMap to load.
  TileMap::lastPlanetId = -1;
  TileMap::planetID = 0;
  TileMap::mapID = 21;
  p.setTypeMap();
  // Holding this reference keeps the first picture alive, so a later one cannot reuse its address
  // and pass for the same object.
  const auto first = Panel::imgMap;
  ASSERT_TRUE(first) << "the stand-in /img/map0.png";
  p.setTypeMap();
  EXPECT_EQ(Panel::imgMap, first) << "the same planet: no second load";
  TileMap::planetID = 1;
  TileMap::mapID = 22;
  p.setTypeMap();
  EXPECT_NE(Panel::imgMap, first);

  struct Case {
    int wScroll, limit;
  };
  // The limits fit 250 minus the view width, never below 0: 250 - 172 = 78, 250 - 250 = 0, and 300
  // would give -50 but is held at 0.
  for (const Case& c : {Case{172, 78}, Case{250, 0}, Case{300, 0}}) {
    SCOPED_TRACE(c.wScroll);
    p.wScroll = c.wScroll;
    p.setTabMap();
    EXPECT_EQ(p.cmxMapLim, c.limit);
  }
  // Leaving the map frees the picture and forgets the planet as well, so the next opening loads
  // again.
  p.doFireMap();
  EXPECT_FALSE(Panel::imgMap);
  EXPECT_EQ(TileMap::lastPlanetId, -1);
  EXPECT_EQ(p.type, Panel::TYPE_MAIN);
}

}  // namespace
}  // namespace paneltest
