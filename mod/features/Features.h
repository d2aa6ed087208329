#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

class FeatureRegistry;

// Every feature folder's declarations, in the one fixed order: the
// foundation, the look, the overlays, travel, the automations, the
// accounts, the mod menu, the hooks.
void registerFeatures(FeatureRegistry& registry);

}  // namespace CLIENT_NS
