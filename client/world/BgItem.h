#pragma once
// Not yet built: background items. Only the templates and image tables the
// game data fills.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MyHashTable.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;

class BgItem {
 public:
  // Background-item images by the template id's decimal text (null: sent
  // but not decodable).
  static inline MyHashTable<std::string, std::shared_ptr<Image>> imgNew;
  // Per-image versions announced by the server.
  static inline std::vector<int8_t> newSmallVersion;
  static void clearHashTable() { imgNew.clear(); }

  int id = 0;
  int idImage = 0;
  int layer = 0;
  int dx = 0;
  int dy = 0;
  // Tiles the item is drawn on, pairwise.
  std::vector<int> tileX;
  std::vector<int> tileY;
};

}  // namespace CLIENT_NS
