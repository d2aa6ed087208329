#pragma once
// Not yet built: the tile map. Only what start-up reads.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class TileMap {
 public:
  static inline int tmw = 0;
  static inline int tmh = 0;
  static constexpr int size = 24;
  static inline int mapID = 0;
  static inline int bgID = 0;
  static inline int bgType = 0;
  static inline int lastType = 0;
  static void loadBg() {}
};

}  // namespace CLIENT_NS
