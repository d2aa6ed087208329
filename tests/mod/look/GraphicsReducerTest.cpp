// Reduced graphics: which painters each level skips, the substitute tile and
// its painting over a small map, and the pictures the hidden interface keeps.
#include "mod/look/GraphicsReducer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/world/BackgroudEffect.h"
#include "client/world/GameScr.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "mod/look/HideGameUI.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "mod/menu/ModMenuItemValuesConfig.h"
#include "tests/mod/support/TextTileMap.h"
#include "tests/client/ui/DrawingFixture.h"

namespace drawing {
namespace {

using namespace CLIENT_NS;

// The settings, the tile and the map window these tests touch are statics that outlive a test, so
// the fixture sets them to a known start: reduction off, no substitute tile, interface shown and a
// black frame. A test can then read any coloured pixel as something it painted itself.
class ReducedGraphics : public DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    GraphicsReducer::SetLevel(0);
    GraphicsReducer::mapTile.reset();
    HideGameUI::SetState(false);
    clear();
  }
  // Undoes what a test may have left in the statics, the text map, the light picture and the
  // visible window included, because the next test in the process would otherwise inherit them.
  // The base teardown comes last, mirroring SetUp.
  void TearDown() override {
    GraphicsReducer::SetLevel(0);
    GraphicsReducer::mapTile.reset();
    HideGameUI::SetState(false);
    testsupport::clearTextTileMap();
    TileMap::imgLight.reset();
    GameScr::gssx = GameScr::gssy = GameScr::gssxe = GameScr::gssye = 0;
    DrawingFixture::TearDown();
  }

  // The map as text (see TextTileMap.h).
  static void draw(const std::vector<std::string>& rows) { testsupport::drawTextTileMap(rows); }
  // Expected colour, taken from the reducer itself: the tests check where the tile colour lands,
  // not which colour it is.
  static uint32_t tileColour() { return GraphicsReducer::colorMap.toArgb(); }
};

TEST_F(ReducedGraphics, EachHookSkipsFromItsLevel) {
  using Hook = bool (*)();
  struct Case {
    const char* name;
    Hook hook;
    // A hook should return true, meaning skip, from this level upwards: 2 gives false, false,
    // true, true for levels 0 to 3. The loop stops at 3, so 4 expects false throughout.
    int fromLevel;  // 4: never
  };
  const Case cases[] = {
      {"OnTileMapPaintOutTile", &GraphicsReducer::OnTileMapPaintOutTile, 1},
      {"OnGameScrPaintBgItem", &GraphicsReducer::OnGameScrPaintBgItem, 1},
      {"OnGameScrPaintEffect", &GraphicsReducer::OnGameScrPaintEffect, 1},
      {"OnEffectPaint", &GraphicsReducer::OnEffectPaint, 1},
      {"OnBgItemPaint", &GraphicsReducer::OnBgItemPaint, 1},
      {"OnBackgroundEffectAddEffect", &GraphicsReducer::OnBackgroundEffectAddEffect, 1},
      {"OnBackgroundEffectPaintFog", &GraphicsReducer::OnBackgroundEffectPaintFog, 1},
      {"OnBackgroundEffectPaintCloud2", &GraphicsReducer::OnBackgroundEffectPaintCloud2, 1},
      {"OnBackgroundEffectUpdateFog", &GraphicsReducer::OnBackgroundEffectUpdateFog, 1},
      {"OnBackgroundEffectUpdateCloud2", &GraphicsReducer::OnBackgroundEffectUpdateCloud2, 1},
      {"OnServerEffectPaint", &GraphicsReducer::OnServerEffectPaint, 2},
      {"OnCharPaintMapLine", &GraphicsReducer::OnCharPaintMapLine, 2},
      {"OnCharPaintEffect", &GraphicsReducer::OnCharPaintEffect, 2},
      {"OnCharPaintEff_Pet", &GraphicsReducer::OnCharPaintEff_Pet, 2},
      {"OnCharPaintEff_LvUp_Front", &GraphicsReducer::OnCharPaintEff_LvUp_Front, 2},
      {"OnCharPaintEff_LvUp_Behind", &GraphicsReducer::OnCharPaintEff_LvUp_Behind, 2},
      {"OnCharPaintEffFront", &GraphicsReducer::OnCharPaintEffFront, 2},
      {"OnCharPaintEffBehind", &GraphicsReducer::OnCharPaintEffBehind, 2},
      {"OnCharPaintAuraFront", &GraphicsReducer::OnCharPaintAuraFront, 2},
      {"OnCharPaintAuraBehind", &GraphicsReducer::OnCharPaintAuraBehind, 2},
      {"OnCharPaintSuperEffFront", &GraphicsReducer::OnCharPaintSuperEffFront, 2},
      {"OnCharPaintSuperEffBehind", &GraphicsReducer::OnCharPaintSuperEffBehind, 2},
      {"OnCharPaintMount2", &GraphicsReducer::OnCharPaintMount2, 2},
      {"OnCharUpdateSuperEff", &GraphicsReducer::OnCharUpdateSuperEff, 2},
      {"OnCharPaint", &GraphicsReducer::OnCharPaint, 3},
      {"OnMobPaint", [] {
         // OnMobPaint takes arguments, unlike the other hooks. A lambda without captures converts
         // to the plain function pointer the table holds, so it must not capture anything.
         mGraphics any;
         return GraphicsReducer::OnMobPaint(nullptr, any);
       }, 4},
  };
  for (int level = 0; level <= 3; ++level) {
    GraphicsReducer::SetLevel(level);
    EXPECT_EQ(GraphicsReducer::IsEnabled(), level > 0);
    for (const Case& c : cases) EXPECT_EQ(c.hook(), level >= c.fromLevel) << c.name << " at level " << level;
  }
  // A level the menu cannot give is off.
  for (int level : {-1, 4, 99}) {
    // The loop above ends at level 3, so reading Off after -1 shows that a bad value resets the
    // level instead of being ignored.
    GraphicsReducer::SetLevel(level);
    EXPECT_EQ(GraphicsReducer::Level(), ReduceGraphicsLevel::Off) << level;
  }
}

TEST_F(ReducedGraphics, CloudsAndFogGoOnceEnabled) {
  // This hook acts as well as answers: at level 0 it returns false and leaves both pictures, at
  // level 1 it returns true and releases both. The pictures are set first so that their release
  // can be seen.
  BackgroudEffect::imgCloud1 = picture(1, 1, {kBlack});
  BackgroudEffect::imgFog = picture(1, 1, {kBlack});
  EXPECT_FALSE(GraphicsReducer::OnBackgroundEffectInitCloud());
  EXPECT_TRUE(BackgroudEffect::imgCloud1 && BackgroudEffect::imgFog);
  GraphicsReducer::SetLevel(1);
  EXPECT_TRUE(GraphicsReducer::OnBackgroundEffectInitCloud());
  EXPECT_FALSE(BackgroudEffect::imgCloud1 || BackgroudEffect::imgFog);
}

TEST_F(ReducedGraphics, TheSubstituteTileFilledOrFramed) {
  GraphicsReducer::InitializeTileMap(true);
  const auto filled = GraphicsReducer::mapTile;
  ASSERT_TRUE(filled && filled->texture);
  EXPECT_EQ(filled->texture->width(), GraphicsReducer::kTileSide);
  // The middle of a 25-pixel tile, which tells a filled tile from a framed one.
  EXPECT_EQ(filled->texture->pixel(12, 12), tileColour());
  GraphicsReducer::InitializeTileMap(true);
  // Compares pointers, not pixels. The local copy keeps the first tile alive, so a rebuilt one
  // could not turn up at the same address.
  EXPECT_EQ(GraphicsReducer::mapTile, filled) << "built once";

  // At zoom 2 the framed tile is 50 x 50 with a frame two pixels wide.
  setZoom(2);
  GraphicsReducer::InitializeTileMap(false);
  const auto framed = GraphicsReducer::mapTile;
  ASSERT_TRUE(framed && framed->texture);
  ASSERT_EQ(framed->texture->width(), 50);
  ASSERT_EQ(framed->texture->height(), 50);
  // Checks both pixel lines of the frame on all four sides, at the corners and halfway along.
  for (int i : {0, 1, 25, 48, 49}) {
    SCOPED_TRACE(i);
    for (int edge : {0, 1, 48, 49}) {
      EXPECT_EQ(framed->texture->pixel(i, edge), tileColour());
      EXPECT_EQ(framed->texture->pixel(edge, i), tileColour());
    }
  }
  // 2 and 47 are the first pixels inside the frame. They must be fully transparent, not black, so
  // that whatever is behind the tile shows through.
  for (int i : {2, 25, 47}) {
    EXPECT_EQ(framed->texture->pixel(i, 2), 0u) << i;
    EXPECT_EQ(framed->texture->pixel(2, i), 0u) << i;
    EXPECT_EQ(framed->texture->pixel(47, i), 0u) << i;
  }
  // A change of zoom alone rebuilds the tile at the new size.
  setZoom(1);
  GraphicsReducer::InitializeTileMap(false);
  EXPECT_EQ(GraphicsReducer::mapTile->texture->width(), GraphicsReducer::kTileSide);
}

TEST_F(ReducedGraphics, WallsAndTheLightPicture) {
  draw({"#L", "RB"});
  // Arguments are map pixels and cells are 24 wide and high: (30, 5) falls in column 1, row 0, the
  // L. With two rows, y = 48 is already row 2, outside the grid.
  EXPECT_FALSE(GraphicsReducer::IsTileMapICantEnter(5, 5)) << "a floor only";
  EXPECT_TRUE(GraphicsReducer::IsTileMapICantEnter(30, 5));
  EXPECT_TRUE(GraphicsReducer::IsTileMapICantEnter(5, 30));
  EXPECT_TRUE(GraphicsReducer::IsTileMapICantEnter(30, 30));
  EXPECT_FALSE(GraphicsReducer::IsTileMapICantEnter(-1, 5));
  EXPECT_FALSE(GraphicsReducer::IsTileMapICantEnter(5, 48)) << "below the grid";

  TileMap::imgLight = picture(1, 1, {kBlack});
  const auto other = picture(1, 1, {kBlack});
  // While reduction is off the answer is false even for an ordinary picture, so false means "do
  // not draw" only once a level is set.
  EXPECT_FALSE(GraphicsReducer::ShouldDrawImage(other.get())) << "off";
  GraphicsReducer::SetLevel(2);
  EXPECT_FALSE(GraphicsReducer::ShouldDrawImage(TileMap::imgLight.get()));
  EXPECT_TRUE(GraphicsReducer::ShouldDrawImage(other.get()));
  EXPECT_TRUE(GraphicsReducer::ShouldDrawImage(nullptr));
}

TEST_F(ReducedGraphics, HiddenInterfaceKeepsOtherPictures) {
  GameScr::imgChat = picture(1, 1, {kBlack});
  Menu::imgMenu1 = picture(1, 1, {kBlack});
  Command::btn1right = picture(1, 1, {kBlack});
  const auto tile = picture(1, 1, {kBlack});
  // All the pictures here have identical pixels, so the differing answers below can only come from
  // which object is passed.
  const std::shared_ptr<Image> hidden[] = {GameScr::imgChat, Menu::imgMenu1, Command::btn1right};
  // Unlike the reducer's check of the same name, this one answers true while its setting is off.
  for (const auto& image : hidden) EXPECT_TRUE(HideGameUI::ShouldDrawImage(image.get())) << "off";
  HideGameUI::SetState(true);
  for (const auto& image : hidden) EXPECT_FALSE(HideGameUI::ShouldDrawImage(image.get()));
  EXPECT_TRUE(HideGameUI::ShouldDrawImage(tile.get()));
  // Pictures not loaded yet do not make every missing picture hidden.
  EXPECT_TRUE(HideGameUI::ShouldDrawImage(nullptr));
  // TearDown does not touch these three statics, so the test releases them itself.
  GameScr::imgChat.reset();
  Menu::imgMenu1.reset();
  Command::btn1right.reset();
}

TEST_F(ReducedGraphics, MenuItemsReadAndSetTheSettings) {
  const auto level = GraphicsReducer::ReduceGraphicsItem();
  EXPECT_EQ(level->ID, "Set_ReduceGraphics");
  EXPECT_EQ(level->RMSName, "reduce_graphics");
  EXPECT_EQ(level->Values.size(), 4u);
  level->SetValueAction(2);
  EXPECT_EQ(GraphicsReducer::Level(), ReduceGraphicsLevel::Level2);
  EXPECT_EQ(level->GetValueFunc(), 2);
  // The level is 2 at this point, so reading 0 back shows that 7 switched reduction off.
  level->SetValueAction(7);
  EXPECT_EQ(level->GetValueFunc(), 0) << "a stored level out of range is off";

  const auto hide = HideGameUI::HideGameUIItem();
  EXPECT_EQ(hide->ID, "HideGameUI_Toggle");
  EXPECT_EQ(hide->RMSName, "hide_game_ui");
  hide->SetValueAction(true);
  EXPECT_TRUE(HideGameUI::isEnabled);
  EXPECT_TRUE(hide->GetValueFunc());
}

// A floor at cell (1, 0) and a wall at (2, 1) of a 4 x 3 map, the whole map
// visible: tiles are 25 pixels, drawn 8 pixels below their cell's top.
TEST_F(ReducedGraphics, SubstituteTilesOverASmallMap) {
  draw({".#..", "..L.", "...."});
  GameScr::gssx = 0;
  GameScr::gssxe = 4;
  GameScr::gssy = 0;
  GameScr::gssye = 2;
  const uint32_t blue = tileColour();
  struct Case {
    int level;
    bool skipped;
    uint32_t floorInside, floorEdge, wallInside;
  };
  const Case cases[] = {
      {0, false, kBlack, kBlack, kBlack},
      {1, true, blue, blue, blue},     // filled; walls too
      {2, true, kBlack, blue, kBlack},  // framed; floors only
      {3, true, kBlack, kBlack, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    clear();
    GraphicsReducer::SetLevel(c.level);
    EXPECT_EQ(GraphicsReducer::OnTileMapPaintTile(g), c.skipped);
    // The floor tile of cell (1, 0) starts at x = 24, y = 0 + 8 and covers 24 to 48 across, 8 to
    // 32 down. So (36, 20) is inside, (24, 8) its corner, and (48, 20) its 25th column, reaching
    // one pixel into the next cell. The wall of cell (2, 1) starts at (48, 32), which puts (60,
    // 44) inside it.
    EXPECT_EQ(px(36, 20), c.floorInside);
    EXPECT_EQ(px(24, 8), c.floorEdge);
    EXPECT_EQ(px(48, 20), c.floorEdge) << "the tile's right column";
    EXPECT_EQ(px(60, 44), c.wallInside);
    EXPECT_EQ(px(10, 20), kBlack) << "an empty cell";
    EXPECT_EQ(px(36, 4), kBlack) << "above the drop";
  }
}

// Under a floor the column is filled down to the last row whose neighbouring
// column is solid; here column 2 is left of the window's inner columns, so
// only that ground fill paints it.
TEST_F(ReducedGraphics, GroundUnderAFloorReachesTheNeighboursDepth) {
  GameScr::gssx = 2;
  GameScr::gssxe = 5;
  GameScr::gssy = 0;
  GameScr::gssye = 3;
  GraphicsReducer::SetLevel(1);
  const uint32_t blue = tileColour();
  struct Case {
    const char* row1;
    uint32_t underFloor, neighbour;
  };
  // The rows differ only in column 3: with a floor there the ground in column 2 is filled one row
  // down, without it the same ground stays black.
  const Case cases[] = {{"..o#..", blue, blue}, {"..o...", kBlack, kBlack}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row1);
    clear();
    // Replaces the map, not the frame, which clear() has just blacked.
    draw({"..#...", c.row1, "..o...", "......"});
    EXPECT_TRUE(GraphicsReducer::OnTileMapPaintTile(g));
    EXPECT_EQ(px(60, 20), blue) << "the floor";
    EXPECT_EQ(px(60, 44), c.underFloor) << "the ground one row down";
    // Row 1 is painted from y = 32 to 56, so y = 60 belongs to row 2. Column 2 has ground there
    // too, but column 3 is empty, and the fill stops.
    EXPECT_EQ(px(60, 60), kBlack) << "no deeper than the neighbour";
    EXPECT_EQ(px(84, 44), c.neighbour) << "the neighbouring floor";
  }
}

}  // namespace
}  // namespace drawing
