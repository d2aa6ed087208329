#pragma once
// Not yet built: tasks. Only the task id and step the world labels test.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Task {
 public:
  int taskId = -1;
  int index = -1;
};

}  // namespace CLIENT_NS
