#pragma once
#include <cstdint>
#include <memory>

#include "client/core/MyHashTable.h"
#include "client/core/Tab.h"
#include "client/world/ItemTemplate.h"

namespace CLIENT_NS {

// Every item kind of the item set, by id; filled by the game-data reader.
class ItemTemplates {
 public:
  static inline MyHashTable<int16_t, std::shared_ptr<ItemTemplate>> itemTemplates;

  static void add(const std::shared_ptr<ItemTemplate>& it) {
    if (it) itemTemplates.put(it->id, it);
  }
  // Null for an unknown id.
  static std::shared_ptr<ItemTemplate> get(int16_t id) { return itemTemplates.get(id); }
  static void removeAll() { itemTemplates.clear(); }
};

}  // namespace CLIENT_NS
