/*
 * Ties account handling into the feature registry: menu rows, per-tick work, and the start, pause
 * and closing steps. The account manager's steps and the snapshot are skipped when an external
 * account manager opened the client, while the auto-login tick and both menu rows are registered
 * regardless.
 */
#include "mod/accounts/AccountFeatures.h"

#include "mod/accounts/AutoLogin.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/FeatureRegistry.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "mod/menu/ModMenuItemFunctionConfig.h"

namespace CLIENT_NS {
namespace {

// The account snapshot's tick gate, before the time scale.
constexpr int kSnapshotTicks = 60;

// The question is asked when the step runs, not when it is registered, so registration does not
// depend on how the client was opened.
void unlessExternal(void (*run)()) {
  if (!Utils::IsOpenedByExternalAccountManager()) run();
}

void snapshot() {
  if (!Utils::IsOpenedByExternalAccountManager() && Utils::IsGameTickBeat(kSnapshotTicks)) {
    // The probe is optional, hence the test before the call.
    if (GameEvents::probe) GameEvents::probe("account snapshot");
    InGameAccountManager::SnapshotSelectedAccount(GameEvents::currentHost, GameEvents::currentPort);
  }
}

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

void registerAccounts(FeatureRegistry& registry) {
  catalogueRows(registry);
  registry.tick(10, &snapshot);
  registry.tick(100, &AutoLogin::OnGameScrUpdate);
  registry.start(150, {"InGameAccountManager.OnStart", [] { unlessExternal(&InGameAccountManager::OnStart); }});
  registry.pause(30, {"InGameAccountManager.OnCloseAndPause",
                      [] { unlessExternal(&InGameAccountManager::OnCloseAndPause); }});
  // Same handler as the pause step, so a pause followed by closing runs it twice.
  registry.closing(70, {"InGameAccountManager.OnCloseAndPause",
                        [] { unlessExternal(&InGameAccountManager::OnCloseAndPause); }});
}

}  // namespace CLIENT_NS
