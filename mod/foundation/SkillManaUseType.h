#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// What a skill's manaUse means, by its template's manaUseType.
struct SkillManaUseType {
  static constexpr int Normal = 0;         // an amount of MP
  static constexpr int ByPercent = 1;      // a percentage of the maximum MP
  static constexpr int Use100Percent = 2;  // needs 1 MP, leaves 1 MP
};

}  // namespace CLIENT_NS
