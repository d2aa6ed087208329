#pragma once
#include <cstdint>
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class Skill;

// The rescue skill: a Sylvan character revives the dead around it with its
// class's third skill (the healing skill), every kBeatTicks game ticks, for
// the chosen group of targets. Main thread only; run by the game screen's
// update after the beans.
class AutoSkill {
 public:
  enum class TargetMode : int32_t {
    None = 0,
    Everyone = 1,
    OnlyClanMembers = 2,
    OnlyPet = 3,
    OnlyMyPet = 4,
  };
  static constexpr int kBeatTicks = 30;
  // The rescue skill's place in the class's skill templates.
  static constexpr size_t kRescueTemplate = 2;
  // Above this level the skill heals around the caster, never one target.
  static constexpr int kSingleTargetLevel = 1;
  // The race whose third skill heals.
  static constexpr int kSylvan = 1;

  static inline TargetMode targetMode = TargetMode::None;
  static bool shouldReviveDeadChars() { return targetMode != TargetMode::None; }

  // Any value but 0 on a character of another race: back to None, with a
  // note in the info line.
  static void setReviveTargetMode(int target);
  static void Update();
  // The first dead valid target of the zone list, else the own character
  // when it is one, else none.
  static std::shared_ptr<Char> getDeadCharInMap();
  static bool isValidTarget(const std::shared_ptr<Char>& target);
  // The same flag as the own character.
  static bool canHealChar(const std::shared_ptr<Char>& ch);
  // Selects the skill and casts it on c alone; the skill stays selected.
  static void useSkillOn(const std::shared_ptr<Char>& c, const std::shared_ptr<Skill>& skill);
};

}  // namespace CLIENT_NS
