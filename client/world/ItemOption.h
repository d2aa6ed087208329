#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "client/world/ItemOptionTemplate.h"

namespace CLIENT_NS {

// One option of an item: its kind and value.
class ItemOption {
 public:
  int param = 0;
  int8_t active = 0;
  int8_t activeCard = 0;
  std::shared_ptr<ItemOptionTemplate> optionTemplate;

  ItemOption() = default;
  // The kind is looked up in the game screen's option table; an id outside
  // it leaves the option without a kind.
  ItemOption(int optionTemplateId, int param);

  // The kind's text with every "#" replaced by the value.
  std::string getOptionString() const;
  // The kind's text with its "$" marks removed.
  std::string getOptiongColor() const;
};

}  // namespace CLIENT_NS
