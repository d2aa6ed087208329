#pragma once
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "client/world/SkillOptionTemplate.h"

namespace CLIENT_NS {

// One option of a skill level.
class SkillOption {
 public:
  int param = 0;
  std::shared_ptr<SkillOptionTemplate> optionTemplate;
  std::string optionString;
};

}  // namespace CLIENT_NS
