// The one place the mod layer's tables are assembled: each feature folder
// declares its rows and steps in its own register function, called here in a
// fixed order. Plain calls rather than objects that register themselves, so
// the order never depends on static initialisation and no declaration can
// be dropped by the linker.
#include "mod/features/Features.h"

#include "mod/accounts/AccountFeatures.h"
#include "mod/automation/AutomationFeatures.h"
#include "mod/foundation/FeatureRegistry.h"
#include "mod/foundation/FoundationFeatures.h"
#include "mod/hooks/HookFeatures.h"
#include "mod/look/LookFeatures.h"
#include "mod/menu/MenuFeatures.h"
#include "mod/overlays/OverlayFeatures.h"
#include "mod/travel/TravelFeatures.h"

namespace CLIENT_NS {

void registerFeatures(FeatureRegistry& registry) {
  registerFoundation(registry);
  registerLook(registry);
  registerOverlays(registry);
  registerTravel(registry);
  registerAutomation(registry);
  registerAccounts(registry);
  registerMenu(registry);
  registerHooks(registry);
}

const FeatureRegistry& FeatureRegistry::assembled() {
  static const FeatureRegistry registry = [] {
    FeatureRegistry r;
    registerFeatures(r);
    return r;
  }();
  return registry;
}

}  // namespace CLIENT_NS
