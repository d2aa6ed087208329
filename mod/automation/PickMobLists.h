#pragma once
// The list and info-line helpers auto-fight's sources share.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTemplate.h"
#include "client/world/ItemTemplates.h"
#include "client/world/Mob.h"
#include "client/world/MobTemplate.h"

namespace CLIENT_NS::pickmob {

template <class T, class V>
bool holds(const std::vector<T>& list, V value) {
  return std::find(list.begin(), list.end(), static_cast<T>(value)) != list.end();
}

// Removes value where it stands or appends it; true when it was appended.
template <class T, class V>
bool toggleEntry(std::vector<T>& list, V value) {
  const auto it = std::find(list.begin(), list.end(), static_cast<T>(value));
  if (it != list.end()) {
    list.erase(it);
    return false;
  }
  list.push_back(static_cast<T>(value));
  return true;
}

// One plain line on the game screen's info line.
// The item template's name, "" for an id without template.
inline std::string itemName(int16_t id) {
  const auto t = ItemTemplates::get(id);
  return t ? t->name : std::string();
}

// The monster template at this index of the client's table, or none.
inline std::shared_ptr<MobTemplate> mobTemplateAt(int index) {
  if (index < 0 || index >= static_cast<int>(Mob::arrMobTemplate.size())) return nullptr;
  return Mob::arrMobTemplate[static_cast<size_t>(index)];
}

}  // namespace CLIENT_NS::pickmob
