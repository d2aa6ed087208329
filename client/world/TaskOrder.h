#pragma once
#include <cstdint>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One daily or boss order of the own character: its target, progress and
// where it is done (mapId -1: anywhere).
class TaskOrder {
 public:
  int taskId = 0;
  int count = 0;
  int maxCount = 0;
  std::string name;
  std::string description;
  int killId = 0;
  int mapId = -1;
};

}  // namespace CLIENT_NS
