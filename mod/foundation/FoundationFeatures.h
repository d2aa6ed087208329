#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

class FeatureRegistry;

// The foundation's own command rows (the game helpers, the texts), its tick and its start steps.
void registerFoundation(FeatureRegistry& registry);

}  // namespace CLIENT_NS
