#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

class FeatureRegistry;

// The hooks' own command row, catalogue row and start steps.
void registerHooks(FeatureRegistry& registry);

}  // namespace CLIENT_NS
