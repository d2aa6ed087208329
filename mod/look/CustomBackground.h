#pragma once
// The custom backgrounds: a list of picture, GIF and video files drawn over
// the whole screen, switched on a timer, kept in the mod's shared settings.
// Every client holds its own list (the statics live in its namespace).
// Main thread only, except where said.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/IChatable.h"
#include "mod/foundation/ExtensionMethods.h"

namespace CLIENT_NS {

class IBackground;
class mGraphics;
class Panel;

class CustomBackground : public IChatable {
 public:
  // The time each background stays is kept within these (milliseconds).
  static constexpr int64_t kMinIntervalMs = 10'000;
  static constexpr int64_t kMaxIntervalMs = 2'147'483'647;
  static constexpr int kDefaultIntervalMs = 30'000;
  // A video next in turn starts preparing this long before its turn.
  static constexpr int64_t kPrepareAheadMs = 2000;
  static constexpr float kMaxSpeed = 100;

  // Settings files.
  static constexpr const char* kPathsKey = "custom_bg_paths";
  static constexpr const char* kChangeKey = "custom_bg_change";
  static constexpr const char* kIndexKey = "custom_bg_index";
  static constexpr const char* kSpeedKey = "custom_bg_gif_speed";
  static constexpr const char* kIntervalKey = "custom_bg_interval";
  static constexpr const char* kDefaultModeKey = "custom_bg_default_scale_mode";
  static constexpr const char* kOverrideModesKey = "custom_bg_override_scale_modes";

  using Entry = std::pair<std::string, std::shared_ptr<IBackground>>;

  static inline bool isEnabled = false;
  // Path -> background (none until made), in list order.
  static inline std::vector<Entry> customBgs;
  static inline std::map<std::string, int> overrideScaleMode;
  static inline int intervalChangeBg = kDefaultIntervalMs;
  static inline int bgIndex = 0;
  static inline bool isAllBgsLoaded = false;
  static inline int64_t lastTimeChangedBg = 0;
  static inline bool isChangeBg = true;
  static inline float speed = 1;

  static void LoadData();
  // Writes every setting on its own; a setting that cannot be written is
  // logged with its key and the others are still written.
  static void SaveData();
  // Every logic step: the loading pass when one is due, the still pictures
  // that did not decode, and the video players.
  static void Update();
  static void Paint(mGraphics* g);
  static void SetState(bool value);
  static int DefaultScaleMode();
  // A mode above 2 (or below 0) becomes 0; given to every made background without an own mode.
  static void SetDefaultScaleMode(int mode);
  static void StopAllBackgroundVideo();
  // Asks for files on a background thread (ChooseBackgroundFiles) and adds
  // what was chosen on the main thread.
  static void SelectBackgrounds();
  // The file picker's call, on the SelectBackgrounds thread: the full paths
  // the user chose (PNG, JPEG, GIF, MP4), none when cancelled or when no
  // picker can show.
  static std::vector<std::string> ChooseBackgroundFiles();

  // Adds paths to the list (main thread): a path already listed is skipped,
  // one holding "|" or a line break is refused with an info line. The next
  // logic step loads them. The count added.
  static int AddPaths(const std::vector<std::string>& paths);
  // Removes one path (stopping its video; its own mode stays); false when not listed.
  static bool RemovePath(const std::string& path);
  static void RemoveAll();
  // The background at bgIndex; none when there is none.
  static std::shared_ptr<IBackground> CurrentBg();
  static int IndexOf(const std::string& path);

  // The interval in whole seconds, and setting it from seconds (clamped).
  static int64_t IntervalSeconds();
  static void SetIntervalSeconds(int64_t seconds);
  static int ClampInterval(int64_t ms);
  static float ClampSpeed(double value);

  // Scale-mode names in the settings file; nothing for an unknown name.
  static const char* ScaleModeFileName(int mode);
  static std::optional<int> ParseScaleMode(const std::string& text);

  // The quit: GIF decoding stopped, the video players stopped and let go.
  static void StopWorkers();
  // ---- The menu, its two prompts and the list page (CustomBackgroundMenu.cpp).
  static constexpr double kMinPromptSpeed = 0.1, kMaxPromptSpeed = 10;
  static constexpr int kMinPromptSeconds = 10;
  static constexpr int kCurrentRowColour = 0x80FF00, kCurrentSelectedRowColour = 0x60BF00;
  // The receiver of the prompts.
  static CustomBackground& instance();
  static void ShowMenu();
  static void ShowIntervalPrompt();
  static void ShowSpeedPrompt();
  void onChatFromMe(const std::string& text, const std::string& to) override;
  void onCancelChat() override;
  static void ShowListPage();
  static void SetTabCustomBackgroundPanel(Panel& panel);
  static void PaintTabHeader(Panel& panel, mGraphics& g);
  static void PaintCustomBackgroundPanel(Panel& panel, mGraphics& g);
  static void DoFireCustomBackgroundListPanel(Panel& panel);
  // The row items' actions.
  static void SwitchTo(int row);
  static void RemoveRow(int row);
  static void StepRowScaleMode(int row);
  static void ResetRowScaleMode(int row);

  // Back to the defaults, every background let go (tests).
  static void Reset();

 private:
  static inline int defaultScaleMode_ = ExtensionMethods::SCALE_STRETCH_TO_FILL;
  static void LoadingPass();
  // A still picture whose decoding failed leaves its row empty, with an info line.
  static void DropUndecodedPictures();
  static void PaintStep(int64_t now, mGraphics* g);
  // Plays the shown background on when it is a video, then draws it.
  static void paintShown(const std::shared_ptr<IBackground>& bg, mGraphics* g);
};

}  // namespace CLIENT_NS
