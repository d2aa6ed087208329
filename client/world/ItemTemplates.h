#pragma once
#include <cstdint>
#include <memory>

#include "client/core/MyHashTable.h"
#include "client/core/Tab.h"
#include "client/world/ItemTemplate.h"

namespace CLIENT_NS {

// Every item template of the item set, by id.
class ItemTemplates {
 public:
  static inline MyHashTable<int16_t, std::shared_ptr<ItemTemplate>> itemTemplates;

  static void add(std::shared_ptr<ItemTemplate> it) {
    const int16_t id = it->id;
    itemTemplates.put(id, std::move(it));
  }
  // Null for an unknown id.
  static std::shared_ptr<ItemTemplate> get(int16_t id) { return itemTemplates.get(id); }
};

}  // namespace CLIENT_NS
