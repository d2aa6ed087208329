#pragma once
#include "app/InstanceRegistry.h"
#include "platform/Engine.h"

// Both real client instances registered with the engine, as the application
// registers them; no scene is loaded.
inline void registerBothInstances(platform::Engine& engine) {
  InstanceRegistry::set(TabType::Tab1, &Game1::clientInstance());
  InstanceRegistry::set(TabType::Tab2, &Game2::clientInstance());
  InstanceRegistry::registerScenes(engine);
}
