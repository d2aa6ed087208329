// The mod menu's catalogue: every row of the four tabs, in page order, each
// bound to the value or action of the feature that owns it. The rows are
// declared by the feature folders (FeatureRegistry); the menu keeps no value
// of its own; a row reads the feature each time it paints.
#include <memory>
#include <vector>

#include "mod/foundation/FeatureRegistry.h"
#include "mod/menu/ModMenuItemBoolean.h"
#include "mod/menu/ModMenuItemFunction.h"
#include "mod/menu/ModMenuItemValues.h"
#include "mod/menu/ModMenuMain.h"

namespace CLIENT_NS {
namespace {

template <class Item, class Config>
std::vector<std::shared_ptr<Item>> itemsOf(const std::vector<std::shared_ptr<const Config>>& configs) {
  std::vector<std::shared_ptr<Item>> out;
  out.reserve(configs.size());
  for (const auto& config : configs) out.push_back(std::make_shared<Item>(config));
  return out;
}

}  // namespace

void ModMenuMain::LoadModMenuItems() {
  const auto& features = FeatureRegistry::assembled();
  modMenuItemBools = itemsOf<ModMenuItemBoolean>(features.switchRows());
  modMenuItemValues = itemsOf<ModMenuItemValues>(features.valueRows());
  modMenuItemFunctions = itemsOf<ModMenuItemFunction>(features.actionRows());
  modMenuItemDeveloperFunctions = itemsOf<ModMenuItemFunction>(features.developerActionRows());
}

}  // namespace CLIENT_NS
