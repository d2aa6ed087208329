#include "mod/hooks/HookFeatures.h"

#include "mod/foundation/FeatureRegistry.h"
#include "mod/foundation/Strings.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/CatalogueRows.h"

namespace CLIENT_NS {
namespace {

using namespace catalogue;

}  // namespace

void registerHooks(FeatureRegistry& registry) {
  const std::string events = "Mod.GameEvents";
  // Reachable by full name only.
  registry.commands(80, {
      commandMethod<&GameEvents::OnInfoMapLoaded>(events, "OnInfoMapLoaded"),
  });

  registry.switches(20, []() -> FeatureRegistry::Rows<BoolConfig> {
    return {
        flag("Show_FPS_Toggle", Strings::showFPSTitle, Strings::showFPSDescription, "enable_show_fps",
             [] { return GameEvents::isShowFPS; }, [](bool v) { GameEvents::isShowFPS = v; }),
    };
  });
}

}  // namespace CLIENT_NS
