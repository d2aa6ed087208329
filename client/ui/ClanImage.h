#pragma once
// The clan emblems the server offers (vClanImage, for the emblem chooser)
// and the pictures of emblems worn as back items (idImages, read by
// character painting), both by emblem id.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/MyHashTable.h"
#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class ClanImage {
 public:
  int ID = -1;
  std::string name;
  // Small-image ids of the emblem's frames; none until the server sent them.
  std::optional<std::vector<int16_t>> idImage;
  int xu = 0;
  int luong = 0;

  static inline MyVector<std::shared_ptr<ClanImage>> vClanImage;
  // Frames of emblems worn as back items, by emblem id.
  static inline MyHashTable<int, std::vector<int16_t>> idImages;

  // Asks the server for the emblem's frames, then lists it.
  static void addClanImage(const std::shared_ptr<ClanImage>& cm);
  static std::shared_ptr<ClanImage> getClanImage(int ID);
  static bool isExistClanImage(int ID);
};

}  // namespace CLIENT_NS
