#pragma once
#include <functional>
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "mod/menu/ModMenuItemConfig.h"

namespace CLIENT_NS {

// One row of the mod menu: a thin object over its record, holding no value
// of its own.
class ModMenuItem {
 public:
  explicit ModMenuItem(std::shared_ptr<const ModMenuItemConfig> config);
  virtual ~ModMenuItem() = default;
  ModMenuItem(const ModMenuItem&) = delete;
  ModMenuItem& operator=(const ModMenuItem&) = delete;

  const std::string& ID() const;
  const std::string& Title() const;
  const std::string& Description() const;
  const std::function<bool()>& GetIsDisabled() const;
  const std::function<std::string()>& GetDisabledReason() const;
  // GetIsDisabled's answer; false when there is no predicate.
  bool IsDisabled() const;
  // GetDisabledReason's answer; "" when there is none.
  std::string DisabledReason() const;

 private:
  std::shared_ptr<const ModMenuItemConfig> config_;
};

}  // namespace CLIENT_NS
