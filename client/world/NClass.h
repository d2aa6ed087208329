#pragma once
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class SkillTemplate;

// One character class with its skill templates.
class NClass {
 public:
  int classId = 0;
  std::string name;
  std::vector<std::shared_ptr<SkillTemplate>> skillTemplates;
};

}  // namespace CLIENT_NS
