#pragma once
#include <functional>

#include "client/core/Tab.h"
#include "mod/menu/ModMenuItemConfig.h"

namespace CLIENT_NS {

// An action item's record.
struct ModMenuItemFunctionConfig : ModMenuItemConfig {
  // What firing the item does; empty: nothing.
  std::function<void()> Action;
};

}  // namespace CLIENT_NS
