/*
 * Pairs a skill option's id with its name, for SkillOption to share.
 */
#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class SkillOptionTemplate {
 public:
  int id = 0;
  std::string name;
};

}  // namespace CLIENT_NS
