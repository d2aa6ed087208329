#include "mod/look/LookFeatures.h"

#include "mod/foundation/FeatureRegistry.h"
#include "mod/look/TouchConfig.h"

namespace CLIENT_NS {

void registerLook(FeatureRegistry& registry) {
  const std::string touch = "Mod.TouchConfig";
  registry.commands(20, {
      commandMethod<&TouchConfig::ChatCmdStartEdit>(touch, "ChatCmdStartEdit", {"caiphim", "cp", "nut"}),
  });
}

}  // namespace CLIENT_NS
