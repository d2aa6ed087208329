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
class InfoMe;
class ItemMap;
class MagicTree;
class mGraphics;
class Mob;
class Npc;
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
  static bool ShouldDrawImage(const Image* image);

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
  // Drawn stand-ins from level 2 (GraphicsReducerStandIns.cpp); each returns
  // true when the game's own painter must not draw.
  // A mount in view as a 40 x 15 outline.
  static bool OnCharPaintMount1(const Char& ch, mGraphics& g);
  // An NPC as its shadow, an outline (level 2 only), the focus arrow and its
  // task mark; NPCs of a PK type stay the game's.
  static bool OnNpcPaint(Npc& npc, mGraphics& g);
  // The bean tree as an outline (level 2 only), the focus arrow, its name, an
  // outline per ripe bean and its task mark.
  static bool OnMagicTreePaint(MagicTree& tree, mGraphics& g);
  // A satellite as its shadow and a grey outline; none at level 3.
  static bool OnItemMapPaint(const ItemMap& item, mGraphics& g);
  // A notice with an outline in the race's colour in place of the mascot.
  static bool OnInfoMePaint(InfoMe& infoMe, mGraphics& g);
  // A character's body as its clan bag and an outline coloured by who it is,
  // with the dead flare, the protection ring and the flag; none at level 3.
  // No character: the game draws.
  static bool OnCharPaintCharBody(const std::shared_ptr<Char>& ch, mGraphics& g, int cx, int cy, int cdir, bool isPaintBag);
  // Level above 2.
  static bool OnCharPaint();
  // Monsters are always drawn by the game.
  static bool OnMobPaint(const std::shared_ptr<Mob>&, mGraphics&) { return false; }

  // Level above Off: no clouds or fog pictures.
  static bool OnBackgroundEffectInitCloud();
  // Levels 1 and 2 paint the substitute tiles instead; level 3 no tiles.
  static bool OnTileMapPaintTile(mGraphics& g);

 private:
  // The task mark over an NPC or the tree, dy below its own anchor.
  static void paintTaskEffect(Npc& who, mGraphics& g, int dy);
  static bool above(ReduceGraphicsLevel level) { return static_cast<int>(level_) > static_cast<int>(level); }

  static inline ReduceGraphicsLevel level_ = ReduceGraphicsLevel::Off;
  static inline bool lastIsFill = false;
  static inline int builtSide = 0;  // 0 while no tile is built
};

}  // namespace CLIENT_NS
