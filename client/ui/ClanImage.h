#pragma once
// Not yet built: the clan emblems the server offers. Only the table of a
// back decoration's image ids, which the mod's event-map test reads. Filled
// in with the clan pages.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/MyHashTable.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class ClanImage {
 public:
  int ID = 0;
  // The emblem's small-image ids; none until the server sent them.
  std::optional<std::vector<int16_t>> idImage;
  // Emblems by id written in decimal.
  static inline MyHashTable<std::string, std::shared_ptr<ClanImage>> idImages;
};

}  // namespace CLIENT_NS
