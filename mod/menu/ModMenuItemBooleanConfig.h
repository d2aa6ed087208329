#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "client/core/Tab.h"
#include "mod/menu/ModMenuItemConfig.h"

namespace CLIENT_NS {

// An on/off item's record.
struct ModMenuItemBooleanConfig : ModMenuItemConfig {
  // The settings key the value is stored under; empty: not stored.
  std::string RMSName;
  std::function<bool()> GetValueFunc;
  std::function<void(bool)> SetValueAction;

  // A stored on/off item, never disabled.
  static std::shared_ptr<ModMenuItemBooleanConfig> Make(std::string id, std::string title, std::string description,
                                                        std::string rmsName, std::function<bool()> get,
                                                        std::function<void(bool)> set) {
    auto item = std::make_shared<ModMenuItemBooleanConfig>();
    item->ID = std::move(id);
    item->Title = std::move(title);
    item->Description = std::move(description);
    item->RMSName = std::move(rmsName);
    item->GetValueFunc = std::move(get);
    item->SetValueAction = std::move(set);
    return item;
  }
};

}  // namespace CLIENT_NS
