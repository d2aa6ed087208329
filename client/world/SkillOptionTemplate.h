#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One skill option kind of the skill set.
class SkillOptionTemplate {
 public:
  int id = 0;
  std::string name;
};

}  // namespace CLIENT_NS
