#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

class FeatureRegistry;

// The account features' catalogue rows, ticks and start, pause and closing steps.
void registerAccounts(FeatureRegistry& registry);

}  // namespace CLIENT_NS
