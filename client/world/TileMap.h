#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/world/BgItem.h"

namespace CLIENT_NS {

class Image;
class Waypoint;
class mGraphics;
class myReader;

// The current map of the instance: identity, tile grid with its property bits,
// exits, background and the drawing of the tiles. All static.
class BgItem;

class TileMap {
 public:
  // Property bits of a cell (types holds OR-combinations).
  static constexpr int T_EMPTY = 0;
  static constexpr int T_CENTER = 1;
  static constexpr int T_TOP = 2;
  static constexpr int T_LEFT = 4;
  static constexpr int T_RIGHT = 8;
  static constexpr int T_TREE = 16;
  static constexpr int T_WATERFALL = 32;
  static constexpr int T_WATERFLOW = 64;
  static constexpr int T_TOPFALL = 128;
  static constexpr int T_OUTSIDE = 256;
  static constexpr int T_DOWN1PIXEL = 512;
  static constexpr int T_BRIDGE = 1024;
  static constexpr int T_UNDERWATER = 2048;
  static constexpr int T_SOLIDGROUND = 4096;
  static constexpr int T_BOTTOM = 8192;
  static constexpr int T_DIE = 16384;
  static constexpr int T_HEBI = 32768;
  static constexpr int T_BANG = 65536;
  static constexpr int T_JUM8 = 131072;
  static constexpr int T_NT0 = 262144;
  static constexpr int T_NT1 = 524288;

  // Background kinds.
  static constexpr int TRAIDAT_DOINUI = 0;
  static constexpr int TRAIDAT_RUNG = 1;
  static constexpr int TRAIDAT_DAORUA = 2;
  static constexpr int TRAIDAT_DADO = 3;
  static constexpr int SYLVA_DOINUI = 4;
  static constexpr int SYLVA_THUNGLUNG = 5;
  static constexpr int SYLVA_RUNG = 6;
  static constexpr int SYLVA_DAO = 7;
  static constexpr int KORRAN_DOINUI = 8;
  static constexpr int KORRAN_RUNG = 9;
  static constexpr int KORRAN_CITY = 10;
  static constexpr int KORRAN_NIGHT = 11;
  static constexpr int SKYGOD = 12;
  static constexpr int TIME_ROOM = 13;
  static constexpr int HELL = 15;
  static constexpr int ORIN = 16;

  static constexpr int MAP_NORMAL = 0;
  // Value of the cell queries outside the grid.
  static constexpr int OUTSIDE_GRID = 1000;
  // Tile images per tile set.
  static constexpr int MAX_TILE_IMAGES = 100;

  // Identity.
  static inline int mapID = 0;
  static inline int zoneID = 0;
  static inline std::string mapName;
  static inline std::vector<std::string> mapNames;
  static inline int8_t planetID = 0;
  static inline int8_t lastPlanetId = -1;
  static inline int8_t versionMap = 0;
  static inline int typeMap = 0;
  static inline bool isMapDouble = false;

  // Grid. maps: tile image number per cell (0 = no tile), types: property
  // bits per cell; both row-major, index ty * tmw + tx.
  static inline int tmw = 0;
  static inline int tmh = 0;
  static constexpr int size = 24;
  static inline int pxw = 0;
  static inline int pxh = 0;
  static inline std::vector<int> maps;
  static inline std::vector<int> types;
  static inline int tileID = 0;
  static inline int lastTileID = -1;
  // Per tile set (index tileID - 1): the property values and, for each, the
  // tile image numbers that carry it.
  static inline std::vector<std::vector<int>> tileType;
  static inline std::vector<std::vector<std::vector<int>>> tileIndex;

  // Offline maps (the three homes and the training rooms), maps entered from
  // above (homes and spaceship stations), maps that lead home (the villages).
  static inline std::vector<int> offlineId = {21, 22, 23, 39, 40, 41};
  static inline std::vector<int> highterId = {21, 22, 23, 24, 25, 26};
  static inline std::vector<int> toOfflineId = {0, 7, 14};

  // Exits of the current map.
  static inline MyVector<std::shared_ptr<Waypoint>> vGo;

  // Shadow picture of the world objects.
  static inline std::shared_ptr<Image> bong;
  // Light picture of the map ("/bg/light.png").
  static inline std::shared_ptr<Image> imgLight;
  // Drawing. imgTile[n - 1] is tile image n of the current set.
  static inline std::vector<std::shared_ptr<Image>> imgTile;
  static inline std::shared_ptr<Image> imgWaterfall, imgTopWaterfall, imgWaterflow, imgWaterlowN, imgWaterlowN2,
      imgWaterF;
  static inline int bgID = 0;
  static inline int bgType = 0;
  static inline int lastBgID = -1;
  static inline int lastType = 0;
  // Visible cells, set by the game screen's camera: columns gssx..gssxe and
  // rows gssy..gssye, the ends excluded.
  static inline int gssx = 0, gssxe = 0, gssy = 0, gssye = 0;

  // Cell queries. By pixel: the cell is pixel / size; negative pixels lie
  // outside the grid.
  static bool tileTypeAt(int px, int py, int t);
  static int tileTypeAt(int tx, int ty);
  static int tileTypeAtPixel(int px, int py);
  static void setTileTypeAt(int tx, int ty, int t);
  static void setTileTypeAtPixel(int px, int py, int t);
  static void killTileTypeAt(int px, int py, int t);
  static int tileXofPixel(int px) { return px / size * size; }
  static int tileYofPixel(int py) { return py / size * size; }
  // Tile image number of a cell; 0 outside the grid.
  static int tileAt(int tx, int ty);

  // Map-id predicates of the current map.
  static bool isInAirMap() { return mapID == 45 || mapID == 46 || mapID == 48; }
  static bool isTrainingMap() { return mapID == 39 || mapID == 40 || mapID == 41; }
  static bool isVoDaiMap();
  static bool isOfflineMap();
  static bool isHighterMap();
  static bool isToOfflineMap();

  // Reads "/mymap/" + mapID: width and height bytes, then one byte per cell.
  // A missing or short file leaves an empty grid and is logged.
  static void loadMapFromResource(int id);
  // Builds types for the grid from the property table of tile set tileId and
  // sets pxw, pxh. An unknown tile set leaves no properties.
  static void loadMap(int tileId);
  // ORs type into the cell when its tile image number is in list.
  static void setTile(int index, const std::vector<int>& list, int type);
  // The property bits of a character-creation map: those of its tile set.
  static void loadTileCreatChar() { loadMap(tileID); }
  // Replaces the property tables of every tile set (format in
  // docs/data-formats.md).
  static void readTileSet(myReader& r);

  // The images of the current tile set, when it changed; the water images once.
  static void loadMainTile();
  static void getTile();
  static void loadTileImage();
  static void freeTilemap();

  static void paintTilemap(mGraphics& g);
  static void paintTilemapLOW(mGraphics& g);
  static void paintOutTilemap(mGraphics& g);
  // Tile image number frame (1-based) at cell (tx, ty).
  static void paintTile(mGraphics& g, int frame, int tx, int ty);

  // Whether the own character standing at (cx, cy) is in an exit of vGo.
  static bool isInWaypoint(int cx, int cy);

  // The background-item templates, by id.
  static inline MyVector<std::shared_ptr<BgItem>> vItemBg;
  // Background items of the current map.
  static inline MyVector<std::shared_ptr<BgItem>> vCurrItem;
  // A new item of template id (a copy), or null for an unknown template.
  static std::shared_ptr<BgItem> getBIById(int id);
  // Loads the map's light picture (imgLight).
  static void loadBg();

 private:
  static bool insideGrid(int tx, int ty) { return tx >= 0 && ty >= 0 && tx < tmw && ty < tmh; }
  static bool gridLoaded();
  static void paintCells(mGraphics& g, bool withWater);
  static void paintWater(mGraphics& g, int bits, int x, int y);
};

}  // namespace CLIENT_NS
