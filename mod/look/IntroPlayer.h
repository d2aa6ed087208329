#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "platform/Behaviour.h"

namespace platform {
class VideoPlayer;
}

namespace CLIENT_NS {

class MenuBuilder;
struct ModMenuItemBooleanConfig;
struct ModMenuItemFunctionConfig;
struct ModMenuItemValuesConfig;

// The intro video: a scene object of the intro scene, which comes before the
// client's game scene. At start it plays the chosen video full screen, or
// loads the game scene at once when the intro is off or its file is missing
// or cannot be played; the video's end, a click or tap, or the fire key
// loads the game scene, replacing the loaded scenes. Its settings live in
// the shared settings folder and are used at the next start. Main thread.
class IntroPlayer : public platform::Behaviour {
 public:
  static constexpr const char* kEnabledKey = "intro_enabled";
  static constexpr const char* kPathKey = "intro_path";
  static constexpr const char* kVolumeKey = "intro_volume";
  static constexpr int kMinVolume = 0;
  static constexpr int kMaxVolume = 100;

  static inline bool isEnabled = false;
  static inline std::optional<std::string> path;
  static inline float volume = 1.0f;  // a fraction, 1 = 100 %
  static inline bool isPlaying = false;

  // Makes the player the intro plays with (tests give one with a sound
  // output of their own); empty: a plain player.
  static inline std::function<std::unique_ptr<platform::VideoPlayer>()> makePlayer;

  IntroPlayer();
  ~IntroPlayer() override;

  // Creation: the player, then the three settings that exist and read.
  void awake() override;
  void start() override;
  // Pumps the player; its end loads the game scene.
  void update() override;
  // Draws the picture fitted to the screen; a click, tap or fire key skips.
  void onGui(const platform::GuiEvent& e) override;

  platform::VideoPlayer* player() const { return player_.get(); }

  // The volume as the menu's number item shows it, and setting it.
  static int VolumePercent();
  static void SetVolumePercent(int percent);

  // The mod menu's records on this state, for its catalogue: "Intro_Toggle",
  // "Set_IntroVolume" (whole, 0-100) and "OpenIntroMenu".
  static std::shared_ptr<ModMenuItemBooleanConfig> IntroToggleItem();
  static std::shared_ptr<ModMenuItemValuesConfig> IntroVolumeItem();
  static std::shared_ptr<ModMenuItemFunctionConfig> OpenIntroMenuItem();

  // The bubble with the current path and two items: choosing a video and
  // the volume prompt.
  static void ShowMenu();
  static std::shared_ptr<MenuBuilder> BuildMenu();
  // On a worker thread: asks the file picker for one MP4 video; the first
  // chosen file becomes the path (on the main thread, stored).
  static void SelectVideo();
  // Main thread: the first of the chosen files becomes the path and is
  // stored; an empty list changes nothing.
  static void UseChosenVideo(const std::vector<std::string>& files);
  static void OpenVolumePrompt();
  // The volume prompt's answer (IntroPlayerChatable).
  static void OnVolumeAnswer(const std::string& text);

 private:
  void loadGameScene();

  std::unique_ptr<platform::VideoPlayer> player_;
  bool leaving_ = false;
};

}  // namespace CLIENT_NS
