#pragma once
#include <functional>
#include <memory>

#include "client/core/Tab.h"
#include "mod/menu/ModMenuItem.h"
#include "mod/menu/ModMenuItemFunctionConfig.h"

namespace CLIENT_NS {

// An action row: firing it closes the page and runs Action.
class ModMenuItemFunction : public ModMenuItem {
 public:
  explicit ModMenuItemFunction(std::shared_ptr<const ModMenuItemFunctionConfig> config);

  // Empty when the item does nothing.
  const std::function<void()>& Action() const;

 private:
  std::shared_ptr<const ModMenuItemFunctionConfig> config_;
};

}  // namespace CLIENT_NS
