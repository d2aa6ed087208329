#pragma once
#include <functional>
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "mod/menu/ModMenuItem.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"

namespace CLIENT_NS {

// An on/off switch. Its value is read and written where the feature keeps
// it, never cached.
class ModMenuItemBoolean : public ModMenuItem {
 public:
  explicit ModMenuItemBoolean(std::shared_ptr<const ModMenuItemBooleanConfig> config);

  // GetValueFunc's answer; false without one.
  bool Value() const;
  // Through SetValueAction, unchecked; nothing without one.
  void setValue(bool value);
  const std::function<bool()>& GetValueFunc() const;
  const std::function<void(bool)>& SetValueAction() const;
  const std::string& RMSName() const;

  // Writes the negation of the value read.
  void SwitchSelection();

 private:
  std::shared_ptr<const ModMenuItemBooleanConfig> config_;
};

}  // namespace CLIENT_NS
