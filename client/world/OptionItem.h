#pragma once
#include <functional>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One entry of the panel's option page: a switch with a title, drawn with its
// check box, or a line whose whole text a function gives; and its action.
class OptionItem {
 public:
  OptionItem(std::string title, std::function<bool()> isChecked, std::function<void()> action);
  OptionItem(std::function<std::string()> getCustomText, std::function<void()> action);

  std::string title;
  std::function<std::string()> getCustomText;  // may be empty
  std::function<bool()> isChecked;             // may be empty
  std::function<void()> action;

  // "[x]   " or "[  ]   " and the title for a switch, else the custom text.
  std::string GetDisplayText() const;
};

}  // namespace CLIENT_NS
