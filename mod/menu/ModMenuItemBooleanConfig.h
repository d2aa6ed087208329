#pragma once
#include <functional>
#include <string>

#include "client/core/Tab.h"
#include "mod/menu/ModMenuItemConfig.h"

namespace CLIENT_NS {

// An on/off item's record.
struct ModMenuItemBooleanConfig : ModMenuItemConfig {
  // The settings key the value is stored under; empty: not stored.
  std::string RMSName;
  std::function<bool()> GetValueFunc;
  std::function<void(bool)> SetValueAction;
};

}  // namespace CLIENT_NS
