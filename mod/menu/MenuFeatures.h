#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

class FeatureRegistry;

// The mod menu's own command rows, its general catalogue rows and its pause and closing saves.
void registerMenu(FeatureRegistry& registry);

}  // namespace CLIENT_NS
