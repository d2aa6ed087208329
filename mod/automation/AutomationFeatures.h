#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

class FeatureRegistry;

// The automations' command rows, catalogue rows, ticks and start and closing steps.
void registerAutomation(FeatureRegistry& registry);

}  // namespace CLIENT_NS
