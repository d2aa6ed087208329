#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

class FeatureRegistry;

// The look features' command rows, catalogue rows and start, pause and closing steps.
void registerLook(FeatureRegistry& registry);

}  // namespace CLIENT_NS
