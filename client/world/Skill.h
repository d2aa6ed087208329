#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class SkillTemplate;

// One level of a skill template. Partly built: the fields the skill set
// fills; its painting and use come with the characters.
class Skill {
 public:
  // The enclosing template (it owns this skill).
  std::weak_ptr<SkillTemplate> template_;
  int16_t skillId = 0;
  int point = 0;
  int64_t powRequire = 0;
  int coolDown = 0;  // ms
  int64_t lastTimeUseThisSkill = 0;
  int dx = 0;
  int dy = 0;
  int maxFight = 0;
  int manaUse = 0;
  int16_t damage = 0;
  std::string moreInfo;
  int16_t price = 0;
};

}  // namespace CLIENT_NS
