#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MyHashTable.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;
class mGraphics;

// A background item: a picture of the scenery placed on the map. The
// templates (TileMap::vItemBg) come with the game data; the map entry places
// copies of them (TileMap::vCurrItem). Layer 1 is drawn before the tiles,
// layer 2 after the tiles and behind the world, any higher layer in front of
// the world; the picture's top-left corner lies at (x + dx, y + dy), and an
// item wholly outside the view is not drawn.
class BgItem {
 public:
  // Background-item images by the image id's decimal text (null: sent but
  // not decodable).
  static inline MyHashTable<std::string, std::shared_ptr<Image>> imgNew;
  // Per-image versions announced by the server.
  static inline std::vector<int8_t> newSmallVersion;
  static void clearHashTable() { imgNew.clear(); }

  int id = 0;
  int idImage = 0;
  int layer = 0;
  // Offset of the picture from the placed position.
  int dx = 0;
  int dy = 0;
  // Cells that come with the template, pairwise (kept; nothing reads them).
  std::vector<int> tileX;
  std::vector<int> tileY;
  // Where the map places it.
  int x = 0, y = 0;

  // The picture at hand: the cache, else (zoom 2 and above) the record of an
  // earlier run; null while it is not.
  static std::shared_ptr<Image> imageOf(int idImage);
  // The map's items of these layers, in list order.
  static void paintLayers(mGraphics& g, int fromLayer, int toLayer);
  void paint(mGraphics& g) const;
};

}  // namespace CLIENT_NS
