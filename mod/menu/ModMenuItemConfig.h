#pragma once
#include <functional>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// What every mod menu item is made from. The catalogue fills a record field
// by field and hands it to an item, which reads the same record from then on.
struct ModMenuItemConfig {
  // Unique in the catalogue (for example "VSync_Toggle").
  std::string ID;
  // The row's first line, and the item's name in messages.
  std::string Title;
  // The row's second line (not shown for choice items).
  std::string Description;
  // True while the item cannot be used; empty: never.
  std::function<bool()> GetIsDisabled;
  // What firing a disabled item shows; empty: "".
  std::function<std::string()> GetDisabledReason;
};

}  // namespace CLIENT_NS
