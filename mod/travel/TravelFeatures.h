#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

class FeatureRegistry;

// The travel features' command rows, catalogue rows, tick and closing step.
void registerTravel(FeatureRegistry& registry);

}  // namespace CLIENT_NS
