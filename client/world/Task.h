#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The own character's main task: its step (index), the steps' texts and the
// count each step needs.
class Task {
 public:
  int taskId = -1;
  int index = -1;
  std::string name;
  std::string details;
  std::vector<std::string> subNames;
  std::vector<std::string> contentInfo;
  std::vector<int16_t> counts;
  int count = 0;
};

}  // namespace CLIENT_NS
