/*
 * Holds the plain data of an item kind, which items and map items share by pointer.
 */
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
  int w = 0, h = 0;
  int strRequire = 0;

  ItemTemplate() = default;
  // Parameters share the members' names: in type(type) the outer one is the member, the inner one
  // the parameter. The strings are taken by value and moved in. subName, w and h keep their
  // defaults.
  ItemTemplate(int16_t templateID, int8_t type, int8_t gender, std::string name, std::string description,
               int8_t level, int strRequire, int16_t iconID, int16_t part, bool isUpToUp)
      : id(templateID),
        type(type),
        gender(gender),
        name(std::move(name)),
        description(std::move(description)),
        level(level),
        iconID(iconID),
        part(part),
        isUpToUp(isUpToUp),
        strRequire(strRequire) {}
};

}  // namespace CLIENT_NS
