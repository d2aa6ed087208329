#include "app/InstanceRegistry.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Log.h"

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
  // Log lines name their tab once both clients run; a new engine runs none.
  platform::Log::showTags(false);
  for (int i = 0; i < kTabCount; ++i) {
    const auto tab = static_cast<TabType>(i);
    engine.registerScene(std::string(tabSceneName(tab)), [tab, &engine](platform::Scene& scene) {
      if (ClientInstance* c = get(tab)) c->populateScene(scene);
      bool all = true;
      for (std::string_view name : kTabSceneNames) all = all && engine.isSceneLoaded(std::string(name));
      if (all) platform::Log::showTags(true);
    });
  }
  // The first tab's intro, which loads that tab's game scene.
  engine.registerScene(std::string(kIntroSceneName), [](platform::Scene& scene) {
    if (ClientInstance* c = get(TabType::Tab1)) c->populateIntroScene(scene);
  });
}

}  // namespace InstanceRegistry
