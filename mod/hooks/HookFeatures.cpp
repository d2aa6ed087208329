#include "mod/hooks/HookFeatures.h"

#include "mod/foundation/FeatureRegistry.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {

void registerHooks(FeatureRegistry& registry) {
  const std::string events = "Mod.GameEvents";
  // Reachable by full name only.
  registry.commands(80, {
      commandMethod<&GameEvents::OnInfoMapLoaded>(events, "OnInfoMapLoaded"),
  });
}

}  // namespace CLIENT_NS
