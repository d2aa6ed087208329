#pragma once
#include <functional>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "mod/menu/ModMenuItemConfig.h"

namespace CLIENT_NS {

// A number or choice item's record.
struct ModMenuItemValuesConfig : ModMenuItemConfig {
  static constexpr double kInt32Min = -2147483648.0, kInt32Max = 2147483647.0;

  // The choice texts: not empty makes a choice item, whose value is an index
  // into them; empty makes a number item.
  std::vector<std::string> Values;
  // The settings key; empty: not stored.
  std::string RMSName;
  std::function<double()> GetValueFunc;
  std::function<void(double)> SetValueAction;
  // The number prompt's title, also the recipient name it answers to.
  std::string TextFieldTitle;
  // The prompt's placeholder text.
  std::string TextFieldHint;
  double MinValue = kInt32Min;
  double MaxValue = kInt32Max;
  // True: a decimal value; false: a whole value, typed as a 32-bit integer.
  bool IsFloatingPoint = false;
};

}  // namespace CLIENT_NS
