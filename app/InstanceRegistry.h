#pragma once
#include "app/ClientInstance.h"

namespace platform {
class Engine;
}

// The client instances the host talks to, by tab. The application registers
// the two real ones; tests may register stand-ins.
namespace InstanceRegistry {

void set(TabType tab, ClientInstance* instance);
ClientInstance* get(TabType tab);
void clear();

// Registers both instances' scenes with the engine (loading none). Once
// both are loaded, log lines start with their tab (platform::Log::showTags).
void registerScenes(platform::Engine& engine);

}  // namespace InstanceRegistry
