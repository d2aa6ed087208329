#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One achievement of the own character: its two text lines, the gem reward,
// and whether it is done and its reward taken.
class Archivement {
 public:
  std::string info1;
  std::string info2;
  int money = 0;
  bool isFinish = false;
  bool isRecieve = false;
};

}  // namespace CLIENT_NS
