#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "app/TabType.h"

// The host: the only state the two client instances share. Main thread only.
class Management {
 public:
  Management() = delete;

  static TabType tab;
  static int32_t lastToggleFrame;
  static int64_t lastToggleTime;  // UTC milliseconds of the last accepted switch
  static const std::array<TabType, kTabCount> tabTypes;
  static const std::array<std::string, kTabCount> SceneNames;

  static void ChangeTab(int32_t index);
  static void ToggleTab();
  static void UpdateActiveAudioListener();
  static bool IsSceneLoaded(const std::string& sceneName);
  // Whether the client instance of that tab has its game connection up;
  // false while no instance is registered for it.
  static bool isConnected(TabType which);

  // Back to the start state (tests).
  static void Reset();

 private:
  // The 250 ms rule is measured on the steady clock, so a wall-clock step
  // backwards cannot block switching.
  static int64_t lastToggleSteady;
  static bool toggledOnce;
  static void stamp();
};
