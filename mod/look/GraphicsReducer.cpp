/*
 * Answers the game's paint and update hooks from one shared level and paints a plain replacement
 * for the map's tiles. The mod menu item sets the level through SetLevel, and most hooks only
 * compare it with a threshold by above(). OnTileMapPaintTile goes further: at levels 1 and 2 it
 * calls PaintTileMap, which first has InitializeTileMap build the substitute tile for the current
 * zoom and style, then draws it over the solid cells. The built tile is kept between paints and
 * remade when its side or style changes.
 */
#include "mod/look/GraphicsReducer.h"

#include <vector>

#include "client/world/BackgroudEffect.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/ModMenuItemValuesConfig.h"
#include "mod/travel/ZiviAStar.h"

namespace CLIENT_NS {

namespace {

constexpr uint32_t kTransparent = 0;

// A cell holds a tile picture.
bool nonEmpty(int c, int r) {
  // Cells outside the map count as empty, so callers may probe neighbours freely. The map is
  // stored row by row: with tmw 30, column 4 of row 2 is entry 64.
  if (c < 0 || r < 0 || c >= TileMap::tmw || r >= TileMap::tmh) return false;
  const size_t at = static_cast<size_t>(r) * static_cast<size_t>(TileMap::tmw) + static_cast<size_t>(c);
  return at < TileMap::maps.size() && TileMap::maps[at] != 0;
}

}  // namespace

void GraphicsReducer::SetLevel(int level) {
  // The range is checked before the cast because above() compares levels as numbers: an unchecked
  // 7 would pass every threshold.
  const bool known = level >= static_cast<int>(ReduceGraphicsLevel::Off) &&
                     level <= static_cast<int>(ReduceGraphicsLevel::Level3);
  level_ = known ? static_cast<ReduceGraphicsLevel>(level) : ReduceGraphicsLevel::Off;
}

std::shared_ptr<ModMenuItemValuesConfig> GraphicsReducer::ReduceGraphicsItem() {
  auto item = std::make_shared<ModMenuItemValuesConfig>();
  item->ID = "Set_ReduceGraphics";
  item->Title = Strings::setReduceGraphicsTitle;
  item->Values = *Strings::setReduceGraphicsChoices.get();
  item->RMSName = "reduce_graphics";
  item->GetValueFunc = [] { return static_cast<double>(level_); };
  item->SetValueAction = [](double value) { SetLevel(static_cast<int>(value)); };
  return item;
}

void GraphicsReducer::InitializeTileMap(bool isFill) {
  const int z = mGraphics::zoomLevel;
  const int side = kTileSide * z;
  // The side depends on the zoom, so a zoom change rebuilds the tile: zoom 2 gives 50 x 50 pixels.
  if (builtSide == side && isFill == lastIsFill && mapTile) return;
  const uint32_t colour = colorMap.toArgb();
  std::vector<uint32_t> pixels(static_cast<size_t>(side) * static_cast<size_t>(side), isFill ? colour : kTransparent);
  if (!isFill) {
    const auto at = [side](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(side) + x; };
    for (int i = 0; i < side; ++i) {
      // Each step sets one pixel on all four edges. At zoom 2 the frame covers rows and columns 0,
      // 1, 48 and 49; the k < side test keeps the indices inside the picture.
      for (int k = 0; k < z && k < side; ++k) {
        pixels[at(i, k)] = colour;
        pixels[at(k, i)] = colour;
        pixels[at(side - 1 - k, i)] = colour;
        pixels[at(i, side - 1 - k)] = colour;
      }
    }
  }
  auto built = Image::createImage(side, side, pixels);
  // On failure the earlier tile and its recorded side and style stay together, so the next paint
  // tries again.
  if (!built) return;
  mapTile = std::move(built);
  lastIsFill = isFill;
  builtSide = side;
}

void GraphicsReducer::PaintTileMap(mGraphics& g) {
  const bool levelOne = level_ == ReduceGraphicsLevel::Level1;
  InitializeTileMap(levelOne);
  const int size = TileMap::size, tmw = TileMap::tmw, tmh = TileMap::tmh;
  const auto solid = [&](int c, int r) {
    // Level 1 also counts walls and bottoms as solid and fills the tile; level 2 keeps to the top
    // surfaces and uses the frame.
    return TileMap::tileTypeAt(c * size, r * size, TileMap::T_TOP) ||
           (levelOne && IsTileMapICantEnter(c * size, r * size));
  };
  const auto visible = [](int c, int r) {
    return GameScr::gssx <= c && c <= GameScr::gssxe && GameScr::gssy <= r && r <= GameScr::gssye;
  };
  const Image* tile = mapTile.get();
  const auto draw = [&](int c, int r) { g.drawImage(tile, c * size, r * size + kTileDrop); };

  // The ground under each surface, down its column as far as a neighbouring
  // column is solid.
  for (int c = 2; c <= tmw - 3; ++c) {
    for (int r = 0; r <= tmh - 2; ++r) {
      if (!nonEmpty(c, r) || !solid(c, r)) continue;
      // The last row with a solid neighbour wins, even across rows without one: for a surface at
      // row 5 with neighbours solid at 7 and 9, rows 5 to 9 are drawn. With no such neighbour
      // bottom stays 0, and a surface below row 0 draws nothing here.
      int bottom = 0;
      for (int k = r + 1; k < tmh - 1 && nonEmpty(c, k); ++k) {
        if ((c + 1 < tmw && solid(c + 1, k)) || solid(c - 1, k)) bottom = k;
      }
      for (int k = r; k <= bottom; ++k) {
        // Visibility is tested only here, since a surface above the view can have ground that
        // reaches down into it.
        if (visible(c, k)) draw(c, k);
      }
    }
  }
  // The solid cells themselves.
  for (int c = GameScr::gssx + 1; c <= GameScr::gssxe - 1; ++c) {
    for (int r = GameScr::gssy; r <= GameScr::gssye - 1; ++r) {
      if (nonEmpty(c, r) && solid(c, r)) draw(c, r);
    }
  }
}

bool GraphicsReducer::IsTileMapICantEnter(int px, int py) { return ZiviAStar::IsTileMapICantEnter(px, py); }

bool GraphicsReducer::ShouldDrawImage(const Image* image) {
  // Without the null test, a null image would equal an imgLight that is not loaded and give false.
  return IsEnabled() && !(image && image == TileMap::imgLight.get());
}

// above() is a strict comparison, so this group is true at levels 1, 2 and 3.
bool GraphicsReducer::OnTileMapPaintOutTile() { return above(ReduceGraphicsLevel::Off); }
bool GraphicsReducer::OnGameScrPaintBgItem() { return above(ReduceGraphicsLevel::Off); }
bool GraphicsReducer::OnGameScrPaintEffect() { return above(ReduceGraphicsLevel::Off); }
bool GraphicsReducer::OnEffectPaint() { return above(ReduceGraphicsLevel::Off); }
bool GraphicsReducer::OnBgItemPaint() { return above(ReduceGraphicsLevel::Off); }
bool GraphicsReducer::OnBackgroundEffectAddEffect() { return above(ReduceGraphicsLevel::Off); }
bool GraphicsReducer::OnBackgroundEffectPaintFog() { return above(ReduceGraphicsLevel::Off); }
bool GraphicsReducer::OnBackgroundEffectPaintCloud2() { return above(ReduceGraphicsLevel::Off); }
bool GraphicsReducer::OnBackgroundEffectUpdateFog() { return above(ReduceGraphicsLevel::Off); }
bool GraphicsReducer::OnBackgroundEffectUpdateCloud2() { return above(ReduceGraphicsLevel::Off); }

// True at levels 2 and 3; level 1 leaves these to the game.
bool GraphicsReducer::OnServerEffectPaint() { return above(ReduceGraphicsLevel::Level1); }
bool GraphicsReducer::OnCharPaintMapLine() { return above(ReduceGraphicsLevel::Level1); }
bool GraphicsReducer::OnCharPaintEffect() { return above(ReduceGraphicsLevel::Level1); }
bool GraphicsReducer::OnCharPaintEff_Pet() { return above(ReduceGraphicsLevel::Level1); }
bool GraphicsReducer::OnCharPaintEff_LvUp_Front() { return above(ReduceGraphicsLevel::Level1); }
bool GraphicsReducer::OnCharPaintEff_LvUp_Behind() { return above(ReduceGraphicsLevel::Level1); }
bool GraphicsReducer::OnCharPaintEffFront() { return above(ReduceGraphicsLevel::Level1); }
bool GraphicsReducer::OnCharPaintEffBehind() { return above(ReduceGraphicsLevel::Level1); }
bool GraphicsReducer::OnCharPaintAuraFront() { return above(ReduceGraphicsLevel::Level1); }
bool GraphicsReducer::OnCharPaintAuraBehind() { return above(ReduceGraphicsLevel::Level1); }
bool GraphicsReducer::OnCharPaintSuperEffFront() { return above(ReduceGraphicsLevel::Level1); }
bool GraphicsReducer::OnCharPaintSuperEffBehind() { return above(ReduceGraphicsLevel::Level1); }
bool GraphicsReducer::OnCharPaintMount2() { return above(ReduceGraphicsLevel::Level1); }
bool GraphicsReducer::OnCharUpdateSuperEff() { return above(ReduceGraphicsLevel::Level1); }

bool GraphicsReducer::OnCharPaint() { return above(ReduceGraphicsLevel::Level2); }

bool GraphicsReducer::OnBackgroundEffectInitCloud() {
  if (!IsEnabled()) return false;
  // Pictures loaded before the level was raised are let go here too, not just kept from being
  // loaded.
  BackgroudEffect::imgCloud1.reset();
  BackgroudEffect::imgFog.reset();
  return true;
}

bool GraphicsReducer::OnTileMapPaintTile(mGraphics& g) {
  switch (level_) {
    case ReduceGraphicsLevel::Off:
      return false;
    case ReduceGraphicsLevel::Level1:
    case ReduceGraphicsLevel::Level2:
      PaintTileMap(g);
      return true;
    case ReduceGraphicsLevel::Level3:
      // Claims the drawing without doing any, so the map's tiles disappear at this level.
      return true;
  }
  // SetLevel admits only the four levels handled above, so this return is just the fallback.
  return false;
}

}  // namespace CLIENT_NS
