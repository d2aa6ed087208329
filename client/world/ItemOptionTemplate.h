#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// An item option kind: its text ("#" stands for the value, "$" marks colour).
class ItemOptionTemplate {
 public:
  int id = 0;
  std::string name;
  int type = 0;
};

}  // namespace CLIENT_NS
