/*
 * Holds which tab is shown and carries out the switch to another: the old tab's music stops, the
 * new tab is recorded and stamped, its scene is loaded if needed, and the audio listeners are set
 * to match. ToggleTab limits how often a switch may happen before it calls ChangeTab; direct
 * callers of ChangeTab, such as AutoPlay, are not limited.
 */
#include "app/Management.h"

#include "app/InstanceRegistry.h"
#include "platform/GameError.h"
#include "platform/Audio.h"
#include "platform/Scene.h"
#include "platform/Time.h"

TabType Management::tab = TabType::Tab1;
int32_t Management::lastToggleFrame = -1;
int64_t Management::lastToggleTime = 0;
int64_t Management::lastToggleSteady = 0;
bool Management::toggledOnce = false;
const std::array<TabType, kTabCount> Management::tabTypes{TabType::Tab1, TabType::Tab2};
const std::array<std::string, kTabCount> Management::SceneNames{std::string(kTabSceneNames[0]),
                                                                std::string(kTabSceneNames[1])};

void Management::stamp() {
  lastToggleFrame = platform::Time::frameCount();
  lastToggleTime = platform::Time::utcMillis();
  lastToggleSteady = platform::Time::steadyMillis();
  toggledOnce = true;
}

void Management::ChangeTab(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(tabTypes.size())) return;
  // Choosing the tab already shown changes nothing, not even the stamp, so it does not delay the
  // next toggle.
  if (tabTypes[static_cast<size_t>(index)] == tab) return;
  if (ClientInstance* leaving = InstanceRegistry::get(tab)) {
    try {
      leaving->stopAllBg();
    } catch (const GameError&) {
      // Stopping music must not stop the switch.
    }
  }
  // Set before UpdateActiveAudioListener runs, which finds the listener through tab, and after the
  // leaving instance was looked up by its old value.
  tab = tabTypes[static_cast<size_t>(index)];
  stamp();
  const std::string& scene = SceneNames[static_cast<size_t>(index)];
  if (!IsSceneLoaded(scene)) platform::SceneManager::loadSceneAdditive(scene);
  UpdateActiveAudioListener();
}

void Management::ToggleTab() {
  const int32_t frame = platform::Time::frameCount();
  const int64_t steady = platform::Time::steadyMillis();
  // A second call in one frame would undo the first, and the time test alone would let it through
  // in a frame longer than 250 ms.
  if (frame == lastToggleFrame) return;
  // Without toggledOnce the starting 0 would count as a switch, and a first toggle at a steady
  // time of 100 would be refused.
  if (toggledOnce && steady - lastToggleSteady < 250) return;
  stamp();
  // Swaps 0 and 1, so it holds for exactly two tabs.
  ChangeTab(1 - tabIndex(tab));
}

void Management::UpdateActiveAudioListener() {
  platform::AudioListener* chosen = nullptr;
  if (ClientInstance* active = InstanceRegistry::get(tab)) chosen = active->audioListener();
  const auto all = platform::AudioListener::all();
  if (all.empty()) return;
  // When the shown tab's instance offers no listener, the first existing one is enabled rather
  // than none.
  if (!chosen) chosen = all.front();
  for (platform::AudioListener* l : all) l->setEnabled(l == chosen);
}

bool Management::IsSceneLoaded(const std::string& sceneName) {
  const int n = platform::SceneManager::sceneCount();
  for (int i = 0; i < n; ++i) {
    if (platform::SceneManager::sceneNameAt(i) == sceneName) return true;
  }
  return false;
}

bool Management::isConnected(TabType which) {
  ClientInstance* instance = InstanceRegistry::get(which);
  return instance && instance->isConnected();
}

void Management::Reset() {
  tab = TabType::Tab1;
  lastToggleFrame = -1;
  lastToggleTime = 0;
  lastToggleSteady = 0;
  toggledOnce = false;
}
