#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// The kinds a skill template's type names.
struct SkillType {
  static constexpr int Unknown = 0;
  static constexpr int AttackFocus = 1;
  static constexpr int Rescue = 2;
  static constexpr int UseWithoutFocus = 3;
  static constexpr int NinethSkill = 4;
};

}  // namespace CLIENT_NS
