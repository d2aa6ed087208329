#include "mod/overlays/OverlayFeatures.h"

#include "mod/foundation/FeatureRegistry.h"
#include "mod/overlays/Boss.h"

namespace CLIENT_NS {

void registerOverlays(FeatureRegistry& registry) {
  const std::string boss = "Mod.Boss";
  registry.commands(10, {
      commandMethod<&Boss::ToggleBoss>(boss, "ToggleBoss", {"sb", "boss"}),
      commandMethod<&Boss::Test>(boss, "Test", {"tboss", "testboss"}),
  });
}

}  // namespace CLIENT_NS
