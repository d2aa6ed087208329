#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/world/SkillOption.h"
#include "client/world/SkillTemplate.h"

namespace CLIENT_NS {

class mGraphics;

// One learnt level of a skill.
class Skill {
 public:
  static constexpr int ATT_STAND = 0;
  static constexpr int ATT_FLY = 1;
  static constexpr int SKILL_AUTO_USE = 0;
  static constexpr int SKILL_CLICK_USE_ATTACK = 1;
  static constexpr int SKILL_CLICK_USE_BUFF = 2;
  static constexpr int SKILL_CLICK_NPC = 3;
  static constexpr int SKILL_CLICK_LIVE = 4;

  // The enclosing template (`template` is a keyword); weak, since the
  // template owns its skills.
  std::weak_ptr<SkillTemplate> template_;
  std::shared_ptr<SkillTemplate> tmpl() const { return template_.lock(); }
  int16_t skillId = 0;
  int point = 0;
  int64_t powRequire = 0;
  int coolDown = 0;  // ms
  int64_t lastTimeUseThisSkill = 0;
  int dx = 0, dy = 0;  // reach in pixels
  int maxFight = 0;
  int manaUse = 0;
  std::vector<SkillOption> options;
  bool paintCanNotUseSkill = false;
  int16_t damage = 0;
  std::string moreInfo;
  int16_t price = 0;

  // The template's id, or -1 without a template.
  int templateId() const {
    const auto t = tmpl();
    return t ? t->id : -1;
  }
  // The icon centred at (x, y), or the initials of the skill's name while the
  // icon is missing; while cooling down a 20 px shade over it that shrinks
  // as the cool-down passes (flashing while paintCanNotUseSkill).
  void paint(int x, int y, mGraphics& g) const;
  // The icon alone (or the initials), centred at (x, y).
  void paintIcon(int x, int y, mGraphics& g) const;
  // Milliseconds of cool-down left at the current time, 0 when ready.
  int64_t coolDownLeft() const;
};

}  // namespace CLIENT_NS
