#include "mod/accounts/AccountFeatures.h"

#include "mod/accounts/AutoLogin.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/FeatureRegistry.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "mod/menu/ModMenuItemFunctionConfig.h"

namespace CLIENT_NS {
namespace {

void catalogueRows(FeatureRegistry& registry) {
  registry.switches(80, []() -> FeatureRegistry::Rows<ModMenuItemBooleanConfig> {
    return {
        AutoLogin::MenuItemConfig(),
    };
  });
  registry.actions(100, []() -> FeatureRegistry::Rows<ModMenuItemFunctionConfig> {
    return {
        InGameAccountManager::AddUserAoMenuItem(),
    };
  });
}

}  // namespace

void registerAccounts(FeatureRegistry& registry) { catalogueRows(registry); }

}  // namespace CLIENT_NS
