#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Skill;

// A skill kind of a class: its type (1 attack, 2 cast on another player,
// 3 used alone, 4 revive) and one Skill per level.
class SkillTemplate {
 public:
  int8_t id = 0;
  int classId = 0;
  std::string name;
  int maxPoint = 0;
  int manaUseType = 0;
  int type = 0;
  int iconId = 0;
  std::vector<std::string> description;
  std::vector<std::shared_ptr<Skill>> skills;
  std::string damInfo;

  bool isBuffToPlayer() const { return type == 2; }
  bool isUseAlone() const { return type == 3; }
  bool isAttackSkill() const { return type == 1 && id != 20 && id != 22 && id != 23; }
};

}  // namespace CLIENT_NS
