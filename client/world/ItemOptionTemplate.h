#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One item option kind: its name ("#" stands for the value) and its type.
class ItemOptionTemplate {
 public:
  int id = 0;
  std::string name;
  int type = 0;
};

}  // namespace CLIENT_NS
