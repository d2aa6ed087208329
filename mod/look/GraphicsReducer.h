#pragma once
// Reduced graphics: by level, the paint hooks below tell the game's painters
// to skip or simplify the map, its background, characters and effects, and
// the map's solid tiles can be painted as one plain substitute tile. Each hook
// returns true when the calling painter must skip its own drawing.

#include <cstdint>
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"

namespace CLIENT_NS {

class Char;
class Image;
class mGraphics;
class Mob;
struct ModMenuItemValuesConfig;

enum class ReduceGraphicsLevel : int32_t { Off = 0, Level1 = 1, Level2 = 2, Level3 = 3 };

class GraphicsReducer {
 public:
  // Side of the substitute tile in logical pixels (times the zoom on screen).
  static constexpr int kTileSide = 25;
  // Tiles are painted this far below their cell's top.
  static constexpr int kTileDrop = 8;

  static ReduceGraphicsLevel Level() { return level_; }
  // Values outside Off..Level3 are taken as Off.
  static void SetLevel(int level);
  static bool IsEnabled() { return level_ != ReduceGraphicsLevel::Off; }
  // The mod menu's choice of level ("Set_ReduceGraphics").
  static std::shared_ptr<ModMenuItemValuesConfig> ReduceGraphicsItem();

  // The substitute tile, filled or framed (a frame as wide as the zoom level).
  static inline std::shared_ptr<Image> mapTile;
  static inline EngineColor colorMap{0, 0.21f, 0.78f, 1};
  // Builds the substitute tile unless it is already built with isFill.
  static void InitializeTileMap(bool isFill);
  // Paints the substitute tiles of the visible solid cells.
  static void PaintTileMap(mGraphics& g);

  // A left-wall, right-wall or bottom tile under the map pixel.
  static bool IsTileMapICantEnter(int px, int py);
  // Every image but the map's light picture, once the level is above Off.
  static bool ShouldDrawImage(const std::shared_ptr<Image>& image);

  // Level above Off.
  static bool OnTileMapPaintOutTile();
  static bool OnGameScrPaintBgItem();
  static bool OnGameScrPaintEffect();
  static bool OnEffectPaint();
  static bool OnBgItemPaint();
  static bool OnBackgroundEffectAddEffect();
  static bool OnBackgroundEffectPaintFog();
  static bool OnBackgroundEffectPaintCloud2();
  static bool OnBackgroundEffectUpdateFog();
  static bool OnBackgroundEffectUpdateCloud2();
  // Level above 1.
  static bool OnServerEffectPaint();
  static bool OnCharPaintMapLine();
  static bool OnCharPaintEffect();
  static bool OnCharPaintEff_Pet();
  static bool OnCharPaintEff_LvUp_Front();
  static bool OnCharPaintEff_LvUp_Behind();
  static bool OnCharPaintEffFront();
  static bool OnCharPaintEffBehind();
  static bool OnCharPaintAuraFront();
  static bool OnCharPaintAuraBehind();
  static bool OnCharPaintSuperEffFront();
  static bool OnCharPaintSuperEffBehind();
  static bool OnCharPaintMount2();
  static bool OnCharUpdateSuperEff();
  // Level above 1: a mount in view is drawn as a 40 x 15 outline instead.
  static bool OnCharPaintMount1(const Char& ch, mGraphics& g);
  // Level above 2.
  static bool OnCharPaint();
  // Monsters are always drawn by the game.
  static bool OnMobPaint(const std::shared_ptr<Mob>&, mGraphics&) { return false; }

  // Level above Off: no clouds or fog pictures.
  static bool OnBackgroundEffectInitCloud();
  // Levels 1 and 2 paint the substitute tiles instead; level 3 no tiles.
  static bool OnTileMapPaintTile(mGraphics& g);

 private:
  static bool above(ReduceGraphicsLevel level) { return static_cast<int>(level_) > static_cast<int>(level); }

  static inline ReduceGraphicsLevel level_ = ReduceGraphicsLevel::Off;
  static inline bool lastIsFill = false;
  static inline int builtSide = 0;  // 0 while no tile is built
};

}  // namespace CLIENT_NS
