#pragma once
#include <cstdint>
#include <memory>

#include "client/core/MyHashTable.h"
#include "client/core/Tab.h"
#include "client/world/Skill.h"

namespace CLIENT_NS {

// Every skill level of the skill set, by skill id.
class Skills {
 public:
  static inline MyHashTable<int16_t, std::shared_ptr<Skill>> skills;

  static void add(const std::shared_ptr<Skill>& skill) {
    if (skill) skills.put(skill->skillId, skill);
  }
  // Null for an unknown id.
  static std::shared_ptr<Skill> get(int16_t skillId) { return skills.get(skillId); }
};

}  // namespace CLIENT_NS
