#pragma once
// One entry of a top list (or of the duel list).
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class TopInfo {
 public:
  int rank = 0;
  int pId = 0;
  int headID = -1, body = -1, leg = -1;
  std::string name;
  std::string info;
  std::string info2;
};

}  // namespace CLIENT_NS
