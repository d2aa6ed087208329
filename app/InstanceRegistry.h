#pragma once
#include <string>

#include "app/ClientInstance.h"
#include "platform/Engine.h"
#include "platform/Log.h"

// The client instances the host talks to, by tab. The application registers
// the two real ones; tests may register stand-ins.
namespace InstanceRegistry {

void set(TabType tab, ClientInstance* instance);
ClientInstance* get(TabType tab);
void clear();

// Registers both instances' scenes and the intro scene with the engine
// (loading none). Once both tabs' scenes are loaded, log lines start with
// their tab (platform::Log::showTags).
void registerScenes(platform::Engine& engine);
// The application's start: the two real instances registered, their scenes
// too, and the intro scene loaded (it loads the first tab's scene). The
// application runs both tabs, so its lines name their tab from the first
// one on, before the second tab starts. Inline: only programs that hold
// both instances call it.
inline void startApplication(platform::Engine& engine) {
  set(TabType::Tab1, &Game1::clientInstance());
  set(TabType::Tab2, &Game2::clientInstance());
  registerScenes(engine);
  platform::Log::showTags(true);
  engine.loadSceneAdditive(std::string(kIntroSceneName));
}

}  // namespace InstanceRegistry
