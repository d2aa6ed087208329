#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One item kind of the item set.
class ItemTemplate {
 public:
  int16_t id = 0;
  int8_t type = 0;
  int8_t gender = 0;
  std::string name;
  std::vector<std::string> subName;
  std::string description;
  int8_t level = 0;
  int16_t iconID = 0;
  int16_t part = 0;
  bool isUpToUp = false;
  int w = 0;
  int h = 0;
  int strRequire = 0;
};

}  // namespace CLIENT_NS
