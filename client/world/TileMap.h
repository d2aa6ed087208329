#pragma once
// Not yet built: the tile map. Only what start-up reads, the position
// report asks and a return to the login road empties.
#include <memory>
#include <vector>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class BgItem;

class TileMap {
 public:
  static inline int tmw = 0;
  static inline int tmh = 0;
  static constexpr int size = 24;
  static inline int mapID = 0;
  static inline int bgID = 0;
  static inline int bgType = 0;
  static inline int lastType = 0;
  // Property bits per cell, row-major (ty * tmw + tx).
  static inline std::vector<int> types;
  // Background items of the current map.
  static inline MyVector<std::shared_ptr<BgItem>> vCurrItem;
  static void loadBg() {}

  // The property bits of cell (tx, ty); 1000 outside the grid.
  static int tileTypeAt(int tx, int ty) {
    if (tx < 0 || ty < 0 || tx >= tmw || ty >= tmh) return 1000;
    const auto i = static_cast<size_t>(ty) * static_cast<size_t>(tmw) + static_cast<size_t>(tx);
    return i < types.size() ? types[i] : 1000;
  }
};

}  // namespace CLIENT_NS
