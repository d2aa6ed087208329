/*
 * Ties the boss notices, the zone character list and the target info to the mod's registry.
 * Nothing is drawn or updated here: the registry receives command words, switch rows, start steps
 * and ticks as functions to call later.
 */
#include "mod/overlays/OverlayFeatures.h"

#include "mod/foundation/FeatureRegistry.h"
#include "mod/foundation/UIReportersManager.h"
#include "mod/menu/CatalogueRows.h"
#include "mod/overlays/Boss.h"
#include "mod/overlays/CharEffectMain.h"
#include "mod/overlays/ListCharsInMap.h"

namespace CLIENT_NS {
namespace {

// Passed to the registry as a start step, so the painters are added when that step runs, not
// during registration.
void registerPainters() {
  UIReportersManager::AddReporter(&Boss::Paint);
  UIReportersManager::AddReporter(&ListCharsInMap::Paint);
}

}  // namespace

void registerOverlays(FeatureRegistry& registry) {
  const std::string boss = "Mod.Boss";
  registry.commands(10, {
      commandMethod<&Boss::ToggleBoss>(boss, "ToggleBoss", {"sb", "boss"}),
      commandMethod<&Boss::Test>(boss, "Test", {"tboss", "testboss"}),
  });

  // The rows come from a function, so the menu items are made when it is called.
  registry.switches(90, []() -> FeatureRegistry::Rows<ModMenuItemBooleanConfig> {
    return {
        CharEffectMain::ShowTargetInfoItem(),
    };
  });
  registry.switches(270, []() -> FeatureRegistry::Rows<ModMenuItemBooleanConfig> {
    return {
        Boss::NotifyBossItem(),
        ListCharsInMap::ShowCharListItem(),
        ListCharsInMap::ShowPetInCharListItem(),
    };
  });

  registry.start(70, {"CharEffectMain.Init", &CharEffectMain::Init});
  registry.start(130, {"UIReportersManager.AddReporter", &registerPainters});

  registry.tick(30, &CharEffectMain::Update);
  registry.tick(50, &ListCharsInMap::Update);
  registry.tick(120, &Boss::Update);
}

}  // namespace CLIENT_NS
