#pragma once
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One NPC kind of the map set: its name, its three body parts and its menus.
class NpcTemplate {
 public:
  int npcTemplateId = 0;
  std::string name;
  int headId = 0;
  int bodyId = 0;
  int legId = 0;
  std::vector<std::vector<std::string>> menu;
};

}  // namespace CLIENT_NS
