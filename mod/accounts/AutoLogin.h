#pragma once
// Automatic re-login: when the client has lost its game (the main session is
// not connected, or the server-list or login screen shows), it shows the
// server list with a countdown, logs in again as the Play button does (the
// account the login screen saved, else the server's guest account), retries
// every 30 s until the game screen is back, and then takes the character
// back to the map, zone and place it was recorded on.
//
// Main thread only. The frame hook calls Update once per frame on every
// screen, the game-screen hook calls OnGameScrUpdate; auto-fight is held
// while IsRunning.
#include <cstdint>
#include <functional>
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

struct ModMenuItemBooleanConfig;

class AutoLogin {
 public:
  // What the feature is doing.
  enum Step : int32_t { STEP_WATCHING = 0, STEP_LOGGING_IN = 1, STEP_GOING_BACK = 2 };
  // Steps 1 and 2 tick when more than this has passed since the last tick.
  static constexpr int64_t kTickGateMs = 750;
  // The countdown between two login attempts.
  static constexpr int64_t kRetryMs = 30000;
  static constexpr int kRetrySeconds = 30;
  // Closer than this to the return point needs no teleport.
  static constexpr double kArrivedDistance = 15.0;
  // The return point is taken once every this many game ticks at time scale 1.
  static constexpr int kRecordTicks = 60;

  // The user's switch; the client turns it off when the password changed.
  static inline bool isEnabled = false;
  static inline int32_t steps = STEP_WATCHING;
  // Start of the current countdown, and the last tick of step 1 or 2 (ms).
  static inline int64_t lastTimeAttemptLogin = 0;
  static inline int64_t lastTimeUpdate = 0;
  // The return point: map, zone, x and the ground height under x. Only
  // meaningful once recorded.
  static inline int32_t lastMapID = 0, lastZoneID = 0, lastX = 0, lastY = 0;
  static inline bool recorded = false;
  // The clock the steps read (ms): the client clock unless a test set one.
  static inline std::function<int64_t()> clock;

  // One frame.
  static void Update();
  // One game-screen update: records the return point every 60 scaled ticks
  // while watching.
  static void OnGameScrUpdate();
  static bool IsRunning() { return isEnabled && steps > STEP_WATCHING; }
  // Only the switch; the step and the return point stay.
  static void SetState(bool value) { isEnabled = value; }
  // Back to the start values (a fresh client).
  static void Reset();
  // The mod menu's on/off item "AutoLogin_Toggle".
  static std::shared_ptr<const ModMenuItemBooleanConfig> MenuItemConfig();

  // True when the client is not in a live game: the main session is not
  // connected, or the server-list or login screen is current.
  static bool IsConnectionLost();

 private:
  static void CheckForDisconnected();
  static void AttemptLogin();
  static void GotoLastMapAndZone();
  // The server list and a fresh countdown.
  static void StartCountdown();
  static int64_t Now();
  static void ShowCountdown(int64_t now);
};

}  // namespace CLIENT_NS
