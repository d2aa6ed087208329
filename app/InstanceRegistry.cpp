#include "app/InstanceRegistry.h"

#include <array>
#include <string>

#include "platform/Engine.h"

namespace InstanceRegistry {
namespace {
std::array<ClientInstance*, kTabCount> instances{};
}

void set(TabType tab, ClientInstance* instance) { instances[static_cast<size_t>(tabIndex(tab))] = instance; }

ClientInstance* get(TabType tab) {
  const int i = tabIndex(tab);
  return i >= 0 && i < kTabCount ? instances[static_cast<size_t>(i)] : nullptr;
}

void clear() { instances.fill(nullptr); }

void registerScenes(platform::Engine& engine) {
  for (int i = 0; i < kTabCount; ++i) {
    const auto tab = static_cast<TabType>(i);
    engine.registerScene(std::string(tabSceneName(tab)), [tab](platform::Scene& scene) {
      if (ClientInstance* c = get(tab)) c->populateScene(scene);
    });
  }
}

}  // namespace InstanceRegistry
