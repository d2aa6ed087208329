#pragma once
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class SkillTemplate;

// A character class with the skill templates it can learn.
class NClass {
 public:
  int classId = 0;
  std::string name;
  std::vector<std::shared_ptr<SkillTemplate>> skillTemplates;
};

}  // namespace CLIENT_NS
