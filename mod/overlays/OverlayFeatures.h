#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

class FeatureRegistry;

// The overlays' command rows, catalogue rows, ticks and start steps.
void registerOverlays(FeatureRegistry& registry);

}  // namespace CLIENT_NS
