#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Skill;

// One skill of a class, with one Skill per level.
class SkillTemplate {
 public:
  int8_t id = 0;
  int classId = 0;
  std::string name;
  int maxPoint = 0;
  int manaUseType = 0;
  int type = 0;  // 1 attack, 2 cast on another player, 3 used alone, 4 revive
  int iconId = 0;
  std::vector<std::string> description;  // wrapped lines
  std::vector<std::shared_ptr<Skill>> skills;
  std::string damInfo;
};

}  // namespace CLIENT_NS
