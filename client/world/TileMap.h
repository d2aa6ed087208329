#pragma once
// Not yet built: the tile map. Only what start-up reads, the position report
// asks and the world objects ask of the grid. Filled in with the tile map.
#include <memory>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"
#include "client/world/Waypoint.h"

namespace CLIENT_NS {

class Image;

class TileMap {
 public:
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

  static inline int tmw = 0;
  static inline int tmh = 0;
  static constexpr int size = 24;
  static inline int pxw = 0;
  static inline int pxh = 0;
  static inline int mapID = 0;
  static inline int bgID = 0;
  static inline int bgType = 0;
  static inline int lastType = 0;
  // Property bits per cell, row-major (ty * tmw + tx).
  static inline std::vector<int> types;
  static inline MyVector<std::shared_ptr<Waypoint>> vGo;
  static inline std::shared_ptr<Image> bong;  // shadow picture
  static void loadBg() {}

  // The property bits of cell (tx, ty); 1000 outside the grid.
  static int tileTypeAt(int tx, int ty) {
    if (tx < 0 || ty < 0 || tx >= tmw || ty >= tmh) return 1000;
    const auto i = static_cast<size_t>(ty) * static_cast<size_t>(tmw) + static_cast<size_t>(tx);
    return i < types.size() ? types[i] : 1000;
  }
  // Whether every bit of t is set on the cell under pixel (px, py); false
  // outside the grid.
  static bool tileTypeAt(int px, int py, int t) {
    if (px < 0 || py < 0) return false;
    const int v = tileTypeAt(px / size, py / size);
    return v != 1000 && (v & t) == t;
  }
  static int tileTypeAtPixel(int px, int py) {
    if (px < 0 || py < 0) return 1000;
    return tileTypeAt(px / size, py / size);
  }
  static int tileXofPixel(int px) { return px / size * size; }
  static int tileYofPixel(int py) { return py / size * size; }
  static bool isInAirMap() { return mapID == 45 || mapID == 46 || mapID == 48; }
  static bool isTrainingMap() { return mapID == 39 || mapID == 40 || mapID == 41; }
};

}  // namespace CLIENT_NS
