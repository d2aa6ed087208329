#pragma once
// The return after death: a few seconds after the own character died it
// asks to be revived in town, eats at home when it came back with almost no
// HP, travels back to the map, changes to the zone and teleports to the
// place. Mode 1 returns to where the character died, mode 2 to a place
// stored when the mode was set. One set of state per client instance; main
// thread only (the game-screen tick, the mod menu, the chat command).
#include <cstdint>

#include "client/core/Tab.h"
#include "mod/automation/GoBackMode.h"
#include "mod/automation/InfoGoBack.h"

namespace CLIENT_NS {

class AutoGoback {
 public:
  static constexpr int64_t kTickMs = 1000;
  // A death's timer: the revival request goes out once this long has
  // passed, and the timer starts again once the window has.
  static constexpr int64_t kReviveAfterMs = 3000;
  static constexpr int64_t kDeathWindowMs = 4000;
  // At home with at most this much HP the character heals before leaving;
  // below this main quest it can eat a bean.
  static constexpr int kLowHp = 1;
  static constexpr int kBeanQuest = 3;
  // The pick-up request that heals at home once beans are gone.
  static constexpr int kHomePickUp = -1;

  // The mod menu's choice: sets the mode, then enables or disables.
  static void setState(int value);
  // Mode 2 stores the place now and reports it; mode 1 does nothing.
  static void Enable();
  // Ends the return and any running trip, also one another feature started.
  static void Disable();
  // The chat command: off when on (in either mode), else mode 1.
  static void ToggleGoBack();
  // The once-a-second check; called every game-screen update.
  static void Update();

  static GoBackMode mode() { return mode_; }
  static bool isEnabled() { return mode_ != GoBackMode::Disabled; }
  static bool IsGoingBack() { return isGoingBack; }
  static const InfoGoBack& goingBackTo() { return goingBackTo_; }

  // A return is under way (auto-fight holds meanwhile).
  static inline bool isGoingBack = false;

  // Everything as at the client's start.
  static void reset();

 private:
  static void HandleDeath(int64_t now);
  static void HandleGoingBack();

  static inline GoBackMode mode_ = GoBackMode::Disabled;
  static inline InfoGoBack goingBackTo_;
  static inline int64_t lastTimeGoBack_ = 0;
  static inline int64_t lastTimeUpdate_ = 0;
};

}  // namespace CLIENT_NS
